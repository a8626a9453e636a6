/*
 * Parses the text of an enumerator list once into name and number pairs, then looks them up in
 * either direction by a scan in declaration order.
 */
#include "Engine/Enum.h"

#include "Engine/Strings.h"

#include <cctype>

namespace Vessalin
{
EnumNames::EnumNames(std::string_view declaration)
{
    int next = 0;
    for (const auto& member : Strings::Split(declaration, ','))
    {
        if (Strings::IsBlank(member))
            continue;
        const auto sides = Strings::Split(member, '=');
        if (sides.size() > 1)
            next = std::stoi(sides[1]);
        // Numbers run on as in the language: "Common = 1, Uncommon, Rare" gives 1, 2 and 3. An
        // initializer must be a decimal literal, as std::stoi throws on a name.
        members.push_back({Strings::Trim(sides[0]), next++});
    }
}

std::string EnumNames::NameOf(int value) const
{
    for (const auto& member : members)
        if (member.value == value)
            return member.name;
    return std::to_string(value);
}

std::optional<int> EnumNames::ValueOf(std::string_view text) const
{
    const auto lettersOf = [](std::string_view name) {
        std::string letters;
        for (const unsigned char letter : name)
            if (std::isalnum(letter))
                letters += static_cast<char>(std::tolower(letter));
        return letters;
    };
    const auto wanted = lettersOf(text);
    for (const auto& member : members)
        if (lettersOf(member.name) == wanted)
            return member.value;
    // Text that matches no name may still be a number, which is not checked against the members.
    return Strings::ParseInt(text);
}
} // namespace Vessalin
