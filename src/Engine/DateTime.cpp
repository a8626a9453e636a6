/*
 * Represents an instant as milliseconds since the Unix epoch plus a marking, and leaves calendar
 * and text work to Qt. Parsed, shifted and converted values pass through FromUnixMilliseconds,
 * whose clamp keeps them in range.
 */
#include "Engine/DateTime.h"

#include "Engine/Quick/Convert.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Vessalin
{
namespace
{
QDateTime AsQt(DateTime time)
{
    const bool utc = time.GetKind() == DateTime::Kind::Utc;
    return QDateTime::fromMSecsSinceEpoch(time.UnixMilliseconds(), utc ? Qt::UTC : Qt::LocalTime);
}
} // namespace

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds, Kind kind)
{
    DateTime time;
    time.milliseconds = std::clamp(milliseconds, Earliest, Latest);
    time.kind = kind;
    return time;
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    const auto parsed = QDateTime::fromString(ToQt(text), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;

    // What is left as Local is a text with an offset such as +02:00; the instant is kept, the
    // offset is not.
    auto marking = Kind::Local;
    if (parsed.timeSpec() == Qt::UTC)
        marking = Kind::Utc;
    else if (parsed.timeSpec() == Qt::LocalTime)
        marking = Kind::Unspecified;
    return FromUnixMilliseconds(parsed.toMSecsSinceEpoch(), marking);
}

DateTime DateTime::AssumeUtc() const
{
    // On a device two hours ahead, an unmarked 12:00 was read as 10:00 UTC; adding the 7200
    // seconds back gives 12:00 UTC.
    return kind == Kind::Unspecified ? ToUtc().AddSeconds(AsQt(*this).offsetFromUtc()) : ToUtc();
}

DateTime DateTime::AddSeconds(double seconds) const
{
    constexpr auto span = static_cast<double>(Latest - Earliest);
    // Clamped before rounding, since llround has no defined result beyond its range; a full span
    // still reaches either end from any instant.
    return FromUnixMilliseconds(milliseconds + std::llround(std::clamp(seconds * 1000, -span, span)), kind);
}

double DateTime::SecondsSince(DateTime earlier) const
{
    return static_cast<double>(milliseconds - earlier.milliseconds) / 1000;
}

DateTime DateTime::LocalDate() const
{
    return FromUnixMilliseconds(AsQt(ToLocal()).date().startOfDay().toMSecsSinceEpoch(), Kind::Local);
}

std::string DateTime::ToIso() const
{
    auto time = AsQt(*this);
    if (kind == Kind::Local)
        time = time.toOffsetFromUtc(time.offsetFromUtc());
    return time.toString(time.time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs).toStdString();
}

std::string DateTime::Format(std::string_view pattern) const
{
    return QLocale::c().toString(AsQt(*this), ToQt(pattern)).toStdString();
}

std::string DateTime::ToDeviceText() const
{
    return QLocale::system().toString(AsQt(ToLocal()), QLocale::ShortFormat).toStdString();
}
} // namespace Vessalin
