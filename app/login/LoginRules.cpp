#include "app/login/LoginRules.h"

#include "base/Pattern.h"

namespace App
{

using Kiv::Framework::FwLabel;
using Kiv::Framework::LoginResult;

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
    return rule.empty() || Base::ContainsPerlPattern(password, rule).value_or(true);
}

} // namespace App
