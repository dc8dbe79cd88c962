#pragma once

#include "base/Errors.h"
#include "stage/CourseSettings.h"

namespace App
{

/// A settings file that cannot be used. The text names the file and the fault.
struct SettingsError : Base::Error
{
    using Error::Error;
};

/// What a deployment is configured with, fixed for a run. A world service; each field is a key of settings.json.
struct CommandBuildConfig
{
    /// The checkout's settings.json.
    [[nodiscard]] static CommandBuildConfig OfCheckout();
    /// The same, overridden by the file that `KESTROW_SETTINGS` names.
    [[nodiscard]] static CommandBuildConfig Load();
    /// Takes the keys that the file has. Throws `SettingsError`.
    void Override(const std::string& file);

    /// Where the manifest and the bundles lie.
    [[nodiscard]] std::string BundleSource() const { return AssetBundleUri + AssetBundleVersion + "/"; }

    std::string StoreType;
    bool Release = true;
    bool IsRememberMeHidden = false;
    bool DisableVersionCheck = true;
    /// The learning platform's gateway. Empty for none.
    std::string LmsUri;
    std::string AppVersionCheckUri;
    std::string DownloadUri;
    std::string ForgotPasswordUri;
    /// An address or a folder, ending in "/". In a file, a folder may be relative to that file.
    std::string AssetBundleUri;
    std::string AssetBundleFtpUri;
    std::string SuggestionsUri;
    std::string PellowUri;
    std::string DefaultModus;
    /// The app's version.
    std::string BundleVersion;
    std::string AssetBundleVersion;
    std::string BuildNumber;
    std::vector<Kiv::Framework::Modus> AvailableModi;

    /// Read to see whether there is a connection. Empty to ask the bundle source.
    std::string InternetProbeUri;
    /// Tells where the sign-on portal is.
    std::string PortalApiHost;

    // The secrets. A credential that is empty matches nothing.
    std::string SignOnPassPhrase;
    std::string TestPassword;
    std::string DeveloperUsername;
    std::string DeveloperPassword;
    /// Both the name and the password of the developers' test login.
    std::string TestAccount;
    /// Of the stored record: 16 ASCII characters each, or empty to have them made up once.
    std::string Key;
    std::string Iv;

    /// Keys of the files that mean nothing, most likely because of a typing error.
    std::vector<std::string> unknownKeys;
};

namespace Config
{
[[nodiscard]] StageFramework::CourseSettings Settings(const CommandBuildConfig& build);
} // namespace Config

} // namespace App
