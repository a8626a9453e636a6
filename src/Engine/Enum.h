/*
 * Gives enumerations declared with the macro their names at run time. The macro turns its member
 * list into a string and defines a NamesOf overload, whose static table is parsed on the first
 * call. The templates below reach that overload through argument-dependent lookup, then convert
 * between the enumeration's type and the int that the table stores.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration, at namespace scope, whose members' names are known at run time:
///
///     NAMED_ENUM(Rarity, Common = 1, Uncommon, Rare);
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name                                                                                                    \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    };                                                                                                                 \
    [[maybe_unused]] inline const ::Vessalin::EnumNames& NamesOf(Name)                                                 \
    {                                                                                                                  \
        static const ::Vessalin::EnumNames names(#__VA_ARGS__);                                                        \
        return names;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace Vessalin
{
// Members stay in declaration order, and where two share a number NameOf gives the first.
class EnumNames
{
public:
    struct Member
    {
        std::string name;
        int value = 0;
    };

    explicit EnumNames(std::string_view declaration);

    /// The member's name, or the number when no member has it.
    std::string NameOf(int value) const;
    /// Ignores case, blanks and punctuation, so "Upon Death" and "Single-Target" find their members.
    std::optional<int> ValueOf(std::string_view text) const;
    const std::vector<Member>& Members() const { return members; }

private:
    std::vector<Member> members;
};

// Holds for a type whose NamesOf can be found, so the templates refuse a plain enumeration at
// compile time.
template <class T>
concept NamedEnum = requires(T value) { NamesOf(value); };

template <NamedEnum T>
std::string ToString(T value)
{
    return NamesOf(value).NameOf(static_cast<int>(value));
}

// T{} only selects the overload, so no member needs the value zero. A numeric text is cast as it
// is: the result may be a value that no member has.
template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view text)
{
    const auto value = NamesOf(T{}).ValueOf(text);
    return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
}

// Follows declaration order; a number shared by two members appears twice.
template <NamedEnum T>
std::vector<T> MembersOf()
{
    std::vector<T> values;
    for (const auto& member : NamesOf(T{}).Members())
        values.push_back(static_cast<T>(member.value));
    return values;
}
} // namespace Vessalin
