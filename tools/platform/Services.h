#pragma once

#include "base/Json.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace StandIn
{

struct Account
{
    std::string username;
    std::string password;
    std::string firstName;
    std::string prefix;
    std::string lastName;
    std::string email;
    /// Or "notActive", or "forceChangePassword".
    Base::Json authenticationStatus = "succeeded";
    std::map<std::string, std::string> preferences;
    /// The course messages that were last written, by course id.
    std::map<std::string, Base::Json> progress;
};

/// What the learning platform knows and answers, without the HTTP.
///
/// It spells the protocols out by hand and shares no record with the game, so a slip in either shows up in a test.
struct Services
{
    /// The reply to a POST, or none for a path that is no service. A malformed request raises `Base::JsonError`.
    std::optional<Base::Json> Answer(const std::string& path, const std::string& body);

    std::vector<std::string> courses; ///< Everyone is enrolled in all of them.
    std::map<std::string, Account> accounts;
    std::string latestVersion = "0";
    std::string suggestFromVersion = "0";
    /// In the Perl dialect, judged by the matcher that the game uses too.
    std::string passwordRule = "^.{4,}$";
    /// What a password reset would have mailed.
    std::string temporaryPassword = "temporary";
};

} // namespace StandIn
