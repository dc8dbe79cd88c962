#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares `enum class Type` with the members that follow, and makes their names known to the functions below.
/// A member may be given a value (`First = 1`), written as a plain decimal number.
#define KESTROW_NAMED_ENUM(Type, ...)                                                                                  \
    enum class Type                                                                                                    \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    };                                                                                                                 \
    constexpr std::string_view MemberList(Type)                                                                        \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }

namespace Base
{

/// The names and values of one enumeration's members.
class EnumMembers
{
public:
    struct Member
    {
        std::string_view name;
        int value = 0;
    };

    /// `list` is the text between an enumeration's braces, and must outlive this object.
    explicit EnumMembers(std::string_view list);

    [[nodiscard]] const std::vector<Member>& All() const { return _members; }
    [[nodiscard]] std::string NameOf(int value) const;
    [[nodiscard]] std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> _members;
};

template <class Enum>
[[nodiscard]] const EnumMembers& MembersOf()
{
    static const EnumMembers members(MemberList(Enum{}));
    return members;
}

/// The member's name, or the number when the value names no member.
template <class Enum>
[[nodiscard]] std::string NameOf(Enum value)
{
    return MembersOf<Enum>().NameOf(static_cast<int>(value));
}

/// The member with exactly this name.
template <class Enum>
[[nodiscard]] std::optional<Enum> EnumNamed(std::string_view name)
{
    if (const auto value = MembersOf<Enum>().ValueOf(name))
        return static_cast<Enum>(*value);
    return std::nullopt;
}

/// Every member, in the order of declaration.
template <class Enum>
[[nodiscard]] std::vector<Enum> ValuesOf()
{
    std::vector<Enum> values;
    for (const auto& member : MembersOf<Enum>().All())
        values.push_back(static_cast<Enum>(member.value));
    return values;
}

} // namespace Base
