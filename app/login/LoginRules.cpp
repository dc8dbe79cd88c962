#include "app/login/LoginRules.h"

#include "base/Text.h"

#include <algorithm>
#include <regex>
#include <vector>

namespace App
{

using Kiv::Framework::FwLabel;
using Kiv::Framework::LoginResult;

namespace
{

/// The matcher descends once for each character.
constexpr std::size_t kLongestCheckedText = 500;

/// A rule counts characters, not bytes.
std::wstring Wide(const std::string& text)
{
    const std::u16string units = Base::ToUtf16(text);
    return {units.begin(), units.end()};
}

/// Other dialects give these escapes a meaning. Ours would take them for plain letters, and refuse good passwords.
bool HasForeignEscape(const std::string& rule)
{
    for (std::size_t at = rule.find('\\'); at != std::string::npos; at = rule.find('\\', at + 2))
        if (at + 1 < rule.size() && std::string_view("AZzGpPk").find(rule[at + 1]) != std::string_view::npos)
            return true;
    return false;
}

/// The matcher's parser overflows on a count or a back-reference of many digits. No sensible rule has one.
bool HasLongNumber(const std::string& rule)
{
    constexpr std::size_t kLongestNumber = 6;
    for (std::size_t at = rule.find_first_of("{,\\"); at != std::string::npos; at = rule.find_first_of("{,\\", at + 1))
        if (std::min(rule.find_first_not_of("0123456789", at + 1), rule.size()) - at - 1 > kLongestNumber)
            return true;
    return false;
}

/// Calls `visit` with the place of each character that the matcher reads as an operator: neither escaped nor in a
/// class. `visit` may move the place on past what it has read, and ends the walk by answering true. Answers that.
template <class Visit>
bool AnyOperator(const std::string& rule, const Visit& visit)
{
    bool inClass = false;
    for (std::size_t at = 0; at < rule.size(); ++at)
    {
        if (rule[at] == '\\')
            ++at;
        else if (inClass || rule[at] == '[')
            inClass = rule[at] != ']' || !inClass;
        else if (visit(at))
            return true;
    }
    return false;
}

/// A quantifier on a quantifier, as in "a**", is no regular expression elsewhere. Ours takes it, and then tries
/// exponentially many ways to match it.
bool HasStackedQuantifiers(const std::string& rule)
{
    const auto isQuantifier = [](char c) { return c == '*' || c == '+' || c == '?' || c == '}'; };
    return AnyOperator(rule, [&](std::size_t at) {
        if (!isQuantifier(rule[at]))
            return false;
        const std::size_t next = at + 1 < rule.size() && rule[at + 1] == '?' ? at + 2 : at + 1; // lazy
        return next < rule.size() && (isQuantifier(rule[next]) || rule[next] == '{');
    });
}

/// A repeated group that itself repeats or has alternatives, as in "(a|b)*" or "(a+)+", lets the matcher try
/// exponentially many ways through a password. Such a rule is left to the platform.
bool HasNestedRepetition(const std::string& rule)
{
    const auto isQuantifier = [](char c) { return c == '*' || c == '+' || c == '?' || c == '{'; };
    std::vector<bool> varies{false}; // for each open group, and the whole rule below them
    return AnyOperator(rule, [&](std::size_t& at) {
        const char c = rule[at];
        if (c == '(')
        {
            varies.push_back(false);
            if (at + 1 < rule.size() && rule[at + 1] == '?')
                ++at; // a group's kind, not a quantifier
        }
        else if (c == ')' && varies.size() > 1)
        {
            const bool inner = varies.back();
            varies.pop_back();
            if (inner && at + 1 < rule.size() && isQuantifier(rule[at + 1]))
                return true;
            varies.back() = varies.back() || inner;
        }
        else if (c == '|' || isQuantifier(c))
            varies.back() = true;
        return false;
    });
}

} // namespace

std::optional<FwLabel> RefusalOf(LoginResult result)
{
    switch (result)
    {
    case LoginResult::Ok:
    case LoginResult::OkForceChangePassword: return std::nullopt;
    case LoginResult::Error: return FwLabel::LoginOffline;
    case LoginResult::AccessDeniedOffline: return FwLabel::LoginInvalidOffline;
    case LoginResult::AccessDeniedNotActive: return FwLabel::LoginInvalidNotActive;
    case LoginResult::AccessDenied: break;
    }
    return FwLabel::LoginInvalid;
}

bool MeetsPasswordRule(const std::string& password, const std::string& rule)
{
    if (password.size() > kLongestCheckedText || rule.size() > kLongestCheckedText || HasForeignEscape(rule) ||
        HasLongNumber(rule) || HasStackedQuantifiers(rule) || HasNestedRepetition(rule))
        return true;
    try
    {
        return std::regex_search(Wide(password), std::wregex(Wide(rule)));
    }
    catch (const std::regex_error&)
    {
        return true;
    }
}

} // namespace App
