/*
 * Answers the platform's services from records in memory. Answer finds the path in a table, parses
 * the body and passes it to a function that looks up the account, checks the password where the
 * service asks for one, reads or changes the records and builds the reply. A refusal is an
 * ordinary reply with a status or a flag in it. Nothing here takes a lock, so the caller must keep
 * two requests from running at once.
 */
#include "tools/platform/Services.h"

#include "base/Pattern.h"

namespace StandIn
{
namespace
{

using Base::Json;

constexpr int kOk = 200;
constexpr int kDenied = 401;
// Handed out by GetDataForRegistration and expected back by RegisterStudent.
constexpr int kLocationId = 7;

// For fields that may be left null, which then count as empty text.
std::string TextOf(const Json& json)
{
    return json.IsNull() ? "" : json.AsString();
}

// The pointer leads into the map itself, so changes through it last. It is null for an unknown
// name.
Account* Find(Services& services, const Json& username)
{
    const auto found = services.accounts.find(username.AsString());
    return found == services.accounts.end() ? nullptr : &found->second;
}

// Null stands for an unknown name and for a wrong password alike, so the replies do not tell the
// two apart. The key is a parameter because registration spells it "UserName".
Account* Authenticate(Services& services, const Json& credentials, const char* nameKey = "Username")
{
    Account* account = Find(services, credentials[nameKey]);
    return account && account->password == credentials["Password"].AsString() ? account : nullptr;
}

Json ReadState(Services& services, const Json& request)
{
    const Account* account = Authenticate(services, request["Credentials"]);
    if (!account)
        return Json::Object({{"Status", kDenied}});

    Json courses = Json::Array();
    // The list of courses decides what is sent and in which order. With courses A and B and
    // progress written for B alone, the reply holds A without lessons and then B as it was last
    // written.
    for (const std::string& id : services.courses)
    {
        const auto written = account->progress.find(id);
        courses.Append(written != account->progress.end() ? written->second
                                                          : Json::Object({{"Id", id}, {"Lessons", Json::Array()}}));
    }
    const Json names =
        Json::Object({{"FirstName", account->firstName}, {"Prefix", account->prefix}, {"LastName", account->lastName}});
    // The login counts as good even when a password change is due; only the authentication status
    // tells the game about that.
    return Json::Object({{"UserInfo", names},
                         {"CourseData", courses},
                         {"Status", kOk},
                         {"AuthenticationStatus", account->authenticationStatus}});
}

Json SetState(Services& services, const Json& request)
{
    Account* account = Authenticate(services, request["Credentials"]);
    // Each course message is stored whole and replaces the earlier one with its id. Courses that
    // the request leaves out keep what they had.
    if (account)
        for (const Json& course : request["Courses"]["CourseData"].Items())
            account->progress[course["Id"].AsString()] = course;
    return Json::Object({{"Status", account ? kOk : kDenied}});
}

// Ignores the content, though Answer has parsed it by then, so a malformed message still raises an
// error.
Json Acknowledge(Services&, const Json&)
{
    return Json::Object();
}

Json GetDataForRegistration(Services& services, const Json& request)
{
    // A refusal is an empty object here, without a status.
    if (!Authenticate(services, request, "UserName"))
        return Json::Object();
    Json courses = Json::Array();
    for (const std::string& id : services.courses)
        courses.Append(Json::Object({{"CourseName", id}}));
    return Json::Object({{"LeaderId", 1},
                         {"LocationName", "High Street"},
                         {"LocationId", kLocationId},
                         {"LanguageId", 1},
                         {"DefaultRoleId", nullptr},
                         {"PasswordRegularExpression", services.passwordRule},
                         {"Groups", Json::Array({Json::Object({{"GroupId", 3}, {"GroupName", "Weekend staff"}})})},
                         {"Courses", courses}});
}

Json RegisterStudent(Services& services, const Json& request)
{
    constexpr int kRegistered = 0;
    constexpr int kNoLocation = 2;
    constexpr int kAlreadyExists = 3;
    // Checked first, so a wrong location is reported even when the name is taken as well.
    if (request["LocationId"].AsInt() != kLocationId)
        return Json::Object({{"Status", kNoLocation}});
    // Filled by position, so this order must follow the fields of Account. All of them are text up
    // to the e-mail address, and a swap would compile unnoticed.
    const Account account{request["Username"].AsString(), request["Password"].AsString(), TextOf(request["FirstName"]),
                          TextOf(request["Prefix"]),      TextOf(request["LastName"]),    TextOf(request["Email"])};
    // An existing account is left untouched by try_emplace, which then reports false.
    const bool added = services.accounts.try_emplace(account.username, account).second;
    return Json::Object({{"Status", added ? kRegistered : kAlreadyExists}});
}

Json CheckAndResetPassword(Services& services, const Json& request)
{
    Account* account = Find(services, request["Username"]);
    // An account without an e-mail address cannot be reset; otherwise a request that leaves the
    // address out would match it.
    const bool reset = account && !account->email.empty() && account->email == TextOf(request["Email"]);
    if (reset)
    {
        // The old password stops working at once. The status stays on the forced change until
        // UpdatePassword accepts a new password.
        account->password = services.temporaryPassword;
        account->authenticationStatus = "forceChangePassword";
    }
    return Json::Object({{"IsSuccessfull", reset}});
}

Json GetPasswordRestrictions(Services& services, const Json& request)
{
    if (!Authenticate(services, request))
        return Json::Object({{"IsSucceeded", false}});
    return Json::Object({{"IsSucceeded", true}, {"PasswordRegularExpression", services.passwordRule}});
}

Json UpdatePassword(Services& services, const Json& request)
{
    Account* account = Authenticate(services, request["Credentials"]);
    const std::string& password = request["NewPassword"].AsString();
    // Judged as the game judges it. A rule or password that the game leaves to the platform is refused here, so a test
    // notices it.
    const bool changed = account && Base::ContainsPerlPattern(password, services.passwordRule).value_or(false);
    // With the default rule "abc" is refused and "abcd" accepted. A refusal leaves both the
    // password and the status as they were.
    if (changed)
        account->password = password;
    // Only a forced change is settled by this; a status such as "notActive" stays.
    if (changed && account->authenticationStatus == "forceChangePassword")
        account->authenticationStatus = "succeeded";
    return Json::Object({{"Succeeded", changed}});
}

Json ReadPrefs(Services& services, const Json& request)
{
    Json properties = Json::Object();
    // No password is asked for. An unknown name gets an empty set of properties, just like an
    // account that has none.
    if (const Account* account = Find(services, request["Username"]))
        for (const auto& [key, value] : account->preferences)
            properties.Set(key, value);
    return Json::Object({{"Username", request["Username"]}, {"Properties", properties}});
}

// Replaces the whole set: if volume and language are stored and only volume is written, language
// is gone. A null value is kept as empty text.
Json WritePrefs(Services& services, const Json& request)
{
    std::map<std::string, std::string> preferences;
    for (const auto& [key, value] : request["Properties"].Members())
        preferences[key] = TextOf(value);
    Account* account = Find(services, request["Username"]);
    if (account)
        account->preferences = std::move(preferences);
    return Json::Object({{"Result", account != nullptr}});
}

// Paths are compared exactly, with upper and lower case, so "/GateWay/log" and "/gateway/oops"
// must stay spelt as they are.
constexpr std::pair<std::string_view, Json (*)(Services&, const Json&)> kServices[] = {
    {"/GateWay/ReadState", ReadState},
    {"/GateWay/SetState", SetState},
    {"/GateWay/log", Acknowledge},
    {"/gateway/oops", Acknowledge},
    {"/Account/GetDataForRegistration", GetDataForRegistration},
    {"/Account/RegisterStudent", RegisterStudent},
    {"/Account/CheckAndResetPassword", CheckAndResetPassword},
    {"/Account/GetPasswordRestrictions", GetPasswordRestrictions},
    {"/Account/UpdatePassword", UpdatePassword},
    {"/Account/ReadPrefs", ReadPrefs},
    {"/Account/WritePrefs", WritePrefs}};

} // namespace

std::optional<Json> Services::Answer(const std::string& path, const std::string& body)
{
    // Answered before the body is parsed, so this request may come without one.
    if (path == "/version")
        return Json::Object({{"Latest", latestVersion}, {"SuggestFrom", suggestFromVersion}});
    for (const auto& [name, service] : kServices)
        if (name == path)
            return service(*this, Json::Parse(body));
    return std::nullopt;
}

} // namespace StandIn
