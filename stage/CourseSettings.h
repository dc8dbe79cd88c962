#pragma once

#include "framework/storage/ModusManager.h"

#include <optional>
#include <string>
#include <vector>

namespace StageFramework
{

/// The settings of the whole app, fixed at start-up.
struct CourseSettings
{
    /// Errors are then neither shown nor reported.
    bool DisableErrorPopup = false;
    bool Debug = false;
    /// None when there is no learning platform.
    std::optional<std::string> UriToLmsGateway;
    std::optional<std::string> ForgotPasswordUrl;
    /// The page from which a new version is downloaded.
    std::string AppUpdateUrl;
    std::string AppVersionCheckUri;
    bool IsRememberMeHidden = false;
    /// Also skips the stored login.
    bool DisableVersionCheck = false;
    std::string DefaultModus;
    std::vector<Kiv::Framework::Modus> AvailableModi;
    /// The flavour of the build.
    std::string StoreType;
    /// Lets any user name in, in the demo modes. While it is empty nobody gets in.
    std::string TestPassword;
};

} // namespace StageFramework
