#pragma once

#include "framework/clients/AccountMessages.h"

namespace App
{

/// What a student fills in to register, and the request that it makes.
struct RegisterData
{
    enum class GenderTypes
    {
        Male = 1,
        Female,
        Unknown
    };

    // Each of these stores what it is given only if it answers true.
    bool ExtractRegistrationCode(std::string_view code);
    bool SetEmail(std::string_view email);
    bool SetPassword(std::string_view password, std::string_view confirmPassword);

    /// Throws when `Group` is set and names none of the data's groups.
    [[nodiscard]] Kiv::Framework::StudentRequest GetStudentRequest(
        const Kiv::Framework::DataForRegistrationMessage& data) const;

    std::string FacultyUserName;
    std::string FacultyPassword;
    std::string StudentNumber;
    std::string Email;
    std::string Password;
    std::string FirstName;
    std::string Prefix;
    std::string LastName;
    GenderTypes Gender = GenderTypes::Unknown;
    std::string Group;
};

} // namespace App
