#include "app/login/RegisterData.h"

#include "base/Text.h"
#include "framework/helpers/EnumerableExtensions.h"

#include <regex>

namespace App
{

using namespace Kiv::Framework;

namespace
{

/// No mail server takes more, and the matcher descends once for each character.
constexpr std::size_t kLongestEmail = 254;

bool IsEmail(const std::string& text)
{
    static const std::regex pattern(
        R"re(("([^"\\]|\\.)+"|[a-z0-9]((\.?[-\w!#$%&'*+/=?^{}|~`])*\.?[a-z0-9])?))re"
        R"re(@(\[(\d{1,3}\.){3}\d{1,3}\]|([a-z0-9][-\w]*\.)+[a-z0-9][-a-z0-9]{0,22}[a-z0-9]))re",
        std::regex::icase);
    return text.size() <= kLongestEmail && std::regex_match(text, pattern);
}

} // namespace

bool RegisterData::ExtractRegistrationCode(std::string_view code)
{
    if (code.empty())
        return false;
    FacultyUserName = code;
    FacultyPassword.clear();
    return true;
}

bool RegisterData::SetEmail(std::string_view email)
{
    const std::string trimmed(Base::Trim(email));
    if (!IsEmail(trimmed))
        return false;
    Email = trimmed;
    return true;
}

bool RegisterData::SetPassword(std::string_view password, std::string_view confirmPassword)
{
    if (Base::Trim(password) != Base::Trim(confirmPassword))
        return false;
    Password = Base::Trim(password);
    return true;
}

StudentRequest RegisterData::GetStudentRequest(const DataForRegistrationMessage& data) const
{
    auto groups = data.Groups.value_or(std::vector<GroupMessage>());
    std::erase_if(groups, [this](const GroupMessage& group) { return group.GroupName != Group; });
    return {.OfficialCode = StudentNumber,
            .Email = Email,
            .Username = Email,
            .Password = Password,
            .FirstName = FirstName,
            .Prefix = Prefix,
            .LastName = LastName,
            .LeaderId = data.LeaderId,
            .LocationId = data.LocationId,
            .LanguageId = data.LanguageId,
            .RoleId = data.DefaultRoleId.value_or(1),
            .GroupId =
                Group.empty() ? 0 : EnumerableExtensions::First(groups, "RegisterData.GetStudentRequest").GroupId,
            .GenderId = static_cast<int>(Gender)};
}

} // namespace App
