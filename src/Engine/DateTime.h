#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vessalin
{
/// An instant that remembers how its text was marked. The default is the earliest one, in the year 1.
class DateTime
{
public:
    enum class Kind
    {
        /// Written without an offset and taken as device-local time.
        Unspecified,
        Utc,
        Local,
    };

    DateTime() = default;

    static DateTime FromUnixMilliseconds(std::int64_t milliseconds, Kind kind = Kind::Utc);
    /// Reads ISO 8601; nothing for any other text.
    static std::optional<DateTime> Parse(std::string_view text);

    Kind GetKind() const { return kind; }
    std::int64_t UnixMilliseconds() const { return milliseconds; }
    DateTime ToUtc() const { return FromUnixMilliseconds(milliseconds, Kind::Utc); }
    DateTime ToLocal() const { return FromUnixMilliseconds(milliseconds, Kind::Local); }
    /// For a field that is UTC by agreement: a text without an offset counts as UTC rather than device time.
    DateTime AssumeUtc() const;
    /// Stays within the years 1 to 9999.
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;
    /// Midnight of the device's day in which the instant lies.
    DateTime LocalDate() const;

    /// ISO 8601 with the marking it was read with.
    std::string ToIso() const;
    /// By a pattern such as "yyyy-MM-dd HH:mm", in UTC for a UTC value and in device time otherwise.
    std::string Format(std::string_view pattern) const;
    /// The device's own short date and time form.
    std::string ToDeviceText() const;

    bool operator==(const DateTime& other) const { return milliseconds == other.milliseconds; }
    std::strong_ordering operator<=>(const DateTime& other) const { return milliseconds <=> other.milliseconds; }

private:
    static constexpr std::int64_t Earliest = -62'135'596'800'000;
    static constexpr std::int64_t Latest = 253'402'300'799'999;

    std::int64_t milliseconds = Earliest;
    Kind kind = Kind::Utc;
};
} // namespace Vessalin
