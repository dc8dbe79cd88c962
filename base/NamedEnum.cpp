/*
 * Splits the text between an enumeration's braces into names and values, which the two lookups
 * search in order of declaration. The names are views into that text, not copies.
 */
#include "base/NamedEnum.h"

#include <algorithm>

namespace Base
{

EnumMembers::EnumMembers(std::string_view list)
{
    int value = 0;
    for (auto start = list.find_first_not_of(", "); start != list.npos; start = list.find_first_not_of(", "))
    {
        list.remove_prefix(start);
        const std::string_view member = list.substr(0, list.find(','));
        // In "First = 1, Second", `stoi` skips the space and reads 1, and the increment below
        // leaves 2 for Second.
        if (const auto equals = member.find('='); equals != member.npos)
            value = std::stoi(std::string(member.substr(equals + 1)));
        _members.push_back({member.substr(0, member.find_first_of(" =")), value++});
        list.remove_prefix(member.size());
    }
}

std::string EnumMembers::NameOf(int value) const
{
    // When two members share a value, the one declared first gives the name.
    const auto member = std::ranges::find(_members, value, &Member::value);
    return member == _members.end() ? std::to_string(value) : std::string(member->name);
}

std::optional<int> EnumMembers::ValueOf(std::string_view name) const
{
    const auto member = std::ranges::find(_members, name, &Member::name);
    return member == _members.end() ? std::nullopt : std::optional(member->value);
}

} // namespace Base
