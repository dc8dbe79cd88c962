#pragma once

#include "framework/IBackend.h"

// What the login panel and the terminal have in common.
namespace App
{

/// Why a login was refused, in words; none when it was not.
[[nodiscard]] std::optional<Kiv::Framework::FwLabel> RefusalOf(Kiv::Framework::LoginResult result);

/// Whether the platform's regular expression, in the Perl dialect, is found in the password. An empty rule accepts all.
/// So does one that cannot be applied here: one that does not parse, one or a password too long to judge quickly, or
/// one whose matching the library stops. That leaves the judgement to the platform.
[[nodiscard]] bool MeetsPasswordRule(const std::string& password, const std::string& rule);

} // namespace App
