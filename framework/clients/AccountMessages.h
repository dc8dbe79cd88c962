/*
 * Plain records for the bodies that `AccountClient` posts and the replies it reads. An optional
 * member can be absent, which is distinct from an empty text or list. The defaults matter too,
 * since a request that was not sent is answered with a default-built reply.
 */
#pragma once

#include "framework/clients/HubMessages.h"
#include "framework/platform/Serialization.h"

namespace Kiv::Framework
{

// Member names are the platform's, uneven spellings included.

struct ManagerRequest
{
    // `AccountClient` fills this record by position. Both members have the same type, so swapping
    // them would still compile but send the password as the name.
    OptionalText UserName;
    OptionalText Password;
};

struct StudentRequest
{
    OptionalText OfficialCode;
    OptionalText Email;
    OptionalText Username;
    OptionalText Password;
    OptionalText FirstName;
    OptionalText Prefix;
    OptionalText LastName;
    int LeaderId = 0;
    int LocationId = 0;
    int LanguageId = 0;
    int RoleId = 0;
    int GroupId = 0;  ///< 0 for no group.
    int GenderId = 0; ///< 1 male, 2 female, 3 unknown.
};

struct PasswordLostRequest
{
    OptionalText Username;
    OptionalText Email;
    OptionalText EmailTemplateName;
    OptionalText EmailSubject;
};

struct NewPasswordRequest
{
    // The type is qualified because the member has the same name.
    std::optional<Framework::Credentials> Credentials;
    OptionalText NewPassword;
};

// Serves as request and as reply. `ReadPrefs` sets the first member by position, so `Username`
// must stay in front.
struct PrefsDto
{
    OptionalText Username;
    TextMap Properties;
};

struct CourseMessage
{
    OptionalText CourseName;
};

struct GroupMessage
{
    int GroupId = 0;
    OptionalText GroupName;
};

struct DataForRegistrationMessage
{
    int LeaderId = 0;
    OptionalText LocationName;
    int LocationId = 0;
    int LanguageId = 0;
    std::optional<int> DefaultRoleId; ///< Absent means role 1.
    OptionalText PasswordRegularExpression;
    std::optional<std::vector<GroupMessage>> Groups;
    std::optional<std::vector<CourseMessage>> Courses;
};

// The numbering skips 1, and `UserAlreadyExists` follows on as 3.
KESTROW_NAMED_ENUM(RegistrationStatusTypes, Ok, NoLocation = 2, UserAlreadyExists)

struct RegistrationResponseMessage
{
    // The default 0 equals `Ok`, unlike the flags in the other replies, which start as false.
    int Status = 0; ///< One of `RegistrationStatusTypes`.
};

struct PasswordLostResponseMessage
{
    bool IsSuccessfull = false;
};

struct PasswordRestrictionsMessage
{
    bool IsSucceeded = false;
    OptionalText PasswordRegularExpression;
};

struct NewPasswordResponseMessage
{
    bool Succeeded = false;
};

struct WritePrefsResponseDto
{
    bool Result = false;
};

} // namespace Kiv::Framework
