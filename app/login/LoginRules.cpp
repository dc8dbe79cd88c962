#include "app/login/LoginRules.h"

#include "base/Text.h"

#include <boost/regex.hpp>

namespace App
{

using Kiv::Framework::FwLabel;
using Kiv::Framework::LoginResult;

namespace
{

/// The library gives up on a match after a number of steps that grows with the password's length times the square of
/// the rule's. These lengths, in characters, keep its longest answer near a tenth of a second.
constexpr std::size_t kLongestRule = 256;
constexpr std::size_t kLongestPassword = 128;

/// A rule counts characters, not bytes.
std::wstring Wide(const std::string& text)
{
    const std::u16string units = Base::ToUtf16(text);
    return {units.begin(), units.end()};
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
    const std::wstring text = Wide(password);
    const std::wstring expression = Wide(rule);
    if (expression.empty() || expression.size() > kLongestRule || text.size() > kLongestPassword)
        return true;
    // The platform's dialect: ^ and $ hold at the ends of the password only, and a dot takes no line break.
    constexpr auto kDialect = boost::regex::perl | boost::regex::no_mod_m | boost::regex::no_mod_s;
    try
    {
        return boost::regex_search(text, boost::wregex(expression, kDialect));
    }
    catch (const std::runtime_error&)
    {
        // A rule that does not parse, or a match that the library stopped as too long or too deep. The library
        // throws the latter as a plain std::runtime_error, not as a boost::regex_error.
        return true;
    }
}

} // namespace App
