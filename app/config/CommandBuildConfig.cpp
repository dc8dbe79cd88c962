/*
 * Builds the settings of a deployment by laying JSON files over one another, each replacing just
 * the keys it has. Override parses a file and passes its members to Take, which finds the field
 * through two tables of member pointers, converts the bundle address and the modi separately, and
 * notes other keys as unknown. A fault in a value is thrown without its place, and Override adds
 * the file and the key. Config::Settings hands the result on in the form that the stage code uses.
 */
#include "app/config/CommandBuildConfig.h"

#include "base/Checkout.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/net/Browser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace App
{
namespace
{

using Base::Json;
using Build = CommandBuildConfig;
using Kiv::Framework::Modus;

// In bytes, which are the same as characters only because TextOf also demands ASCII.
constexpr std::size_t kCipherTextLength = 16;

enum class Form
{
    Any,
    WebAddress,
    CipherText
};

// A new text setting needs a row here besides its field, or its key ends up in unknownKeys. A row
// without a form takes any text.
constexpr struct
{
    std::string_view key;
    std::string Build::*field;
    Form form = Form::Any;
} kTexts[] = {
    {"StoreType", &Build::StoreType},
    {"LmsUri", &Build::LmsUri, Form::WebAddress},
    {"AppVersionCheckUri", &Build::AppVersionCheckUri, Form::WebAddress},
    {"DownloadUri", &Build::DownloadUri, Form::WebAddress},
    {"ForgotPasswordUri", &Build::ForgotPasswordUri, Form::WebAddress},
    {"AssetBundleFtpUri", &Build::AssetBundleFtpUri},
    {"SuggestionsUri", &Build::SuggestionsUri, Form::WebAddress},
    {"PellowUri", &Build::PellowUri},
    {"DefaultModus", &Build::DefaultModus},
    {"BundleVersion", &Build::BundleVersion},
    {"AssetBundleVersion", &Build::AssetBundleVersion},
    {"BuildNumber", &Build::BuildNumber},
    {"InternetProbeUri", &Build::InternetProbeUri, Form::WebAddress},
    {"PortalApiHost", &Build::PortalApiHost},
    {"SignOnPassPhrase", &Build::SignOnPassPhrase},
    {"TestPassword", &Build::TestPassword},
    {"DeveloperUsername", &Build::DeveloperUsername},
    {"DeveloperPassword", &Build::DeveloperPassword},
    {"TestAccount", &Build::TestAccount},
    {"Key", &Build::Key, Form::CipherText},
    {"Iv", &Build::Iv, Form::CipherText},
};

constexpr struct
{
    std::string_view key;
    bool Build::*field;
} kSwitches[] = {
    {"Release", &Build::Release},
    {"IsRememberMeHidden", &Build::IsRememberMeHidden},
    {"DisableVersionCheck", &Build::DisableVersionCheck},
};

std::string TextOf(const Json& value, Form form)
{
    // Null counts as empty, so a later file can clear a text with either.
    std::string text = value.IsNull() ? "" : value.AsString();
    if (form == Form::WebAddress && !text.empty() && !Engine::IsWebAddress(text))
        throw SettingsError("It must be empty, or an HTTP or HTTPS address.");
    // The letter is unsigned because a signed char from 0x80 up would be negative and pass the
    // test.
    const bool isAscii = std::ranges::all_of(text, [](unsigned char letter) { return letter < 0x80; });
    if (form == Form::CipherText && !text.empty() && !(isAscii && text.size() == kCipherTextLength))
        throw SettingsError("It must be empty, or 16 ASCII characters.");
    return text;
}

std::string BundleUriOf(std::string uri, const std::string& file)
{
    constexpr std::string_view kFileScheme = "file://";
    if (uri.starts_with(kFileScheme))
        uri.erase(0, kFileScheme.size());
    if (!Engine::IsWebAddress(uri))
        uri = std::filesystem::absolute(file).parent_path() / uri;
    // BundleSource appends the version directly, so the slash must be there.
    return uri.ends_with('/') ? uri : uri + '/';
}

std::vector<Modus> ModiOf(const Json& list)
{
    // The list replaces that of an earlier file and is not merged with it.
    std::vector<Modus> modi;
    for (const Json& modus : list.Items())
        modi.push_back({modus["Name"].AsString(), modus["DemoActivated"].AsBool(), modus["Development"].AsBool()});
    return modi;
}

void Take(Build& build, const std::string& key, const Json& value, const std::string& file)
{
    // One lambda serves both tables, as the rows of each have a key.
    const auto hasKey = [&](const auto& setting) { return setting.key == key; };
    if (const auto* text = std::ranges::find_if(kTexts, hasKey); text != std::end(kTexts))
        build.*text->field = TextOf(value, text->form);
    else if (const auto* flag = std::ranges::find_if(kSwitches, hasKey); flag != std::end(kSwitches))
        build.*flag->field = value.AsBool();
    else if (key == "AssetBundleUri")
        build.AssetBundleUri = BundleUriOf(value.AsString(), file);
    else if (key == "AvailableModi")
        build.AvailableModi = ModiOf(value);
    else
        build.unknownKeys.push_back(key);
}

/// An address with no path has the path "/".
std::optional<std::string> AddressOf(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    // The search skips the slashes of the scheme: after "http" the mark is at index 4, so it
    // starts at 7, where the host begins.
    return text.find('/', text.find("://") + 3) == std::string::npos ? text + '/' : text;
}

} // namespace

CommandBuildConfig CommandBuildConfig::OfCheckout()
{
    const std::string file = Base::SourceFolder() + "/settings.json";
    CommandBuildConfig build;
    build.Override(file);
    // A folder of the checkout's own means the bundles of this build, which it may have been told to keep elsewhere.
    if (!Engine::IsWebAddress(build.AssetBundleUri))
        build.AssetBundleUri = BundleUriOf(Base::BundleFolder(), file);
    return build;
}

CommandBuildConfig CommandBuildConfig::Load()
{
    // The bundle folder of the checkout is settled before the override, so a folder named by the
    // second file stands.
    CommandBuildConfig build = OfCheckout();
    // A variable that is set but empty counts as unset.
    if (const char* file = std::getenv("KESTROW_SETTINGS"); file && *file)
        build.Override(file);
    return build;
}

void CommandBuildConfig::Override(const std::string& file)
{
    // The key being taken, for the message below. It is still empty while the file is read and
    // parsed, so such a fault names the file alone.
    std::string where;
    try
    {
        const auto text = Base::ReadFile(file);
        if (!text)
            throw SettingsError("It cannot be read.");
        const Json settings = Json::Parse(Base::WithoutByteOrderMark(*text));
        // Keys are taken one by one, so when a later one throws, the earlier ones have already
        // changed this object.
        for (const auto& [key, value] : settings.Members())
        {
            where = key;
            Take(*this, key, value, file);
        }
        where = "DefaultModus";
        // This checks the merged settings, not the file: one that changes only DefaultModus is
        // held against the list from before, and one that changes only the list must still contain
        // the default.
        if (std::ranges::find(AvailableModi, DefaultModus, &Modus::Name) == AvailableModi.end())
            throw SettingsError("It must be the name of one of the AvailableModi.");
    }
    catch (const Base::Error& fault)
    {
        throw SettingsError(fmt::format("The settings file {} has a fault{}{}: {}", file, where.empty() ? "" : " in ",
                                        where, fault.what()));
    }
}

StageFramework::CourseSettings Config::Settings(const CommandBuildConfig& build)
{
    // Both debugging switches are the opposite of Release. An empty gateway or password address
    // becomes no value, while the update addresses are passed on as they are, even when empty.
    return {.DisableErrorPopup = !build.Release,
            .Debug = !build.Release,
            .UriToLmsGateway = AddressOf(build.LmsUri),
            .ForgotPasswordUrl = AddressOf(build.ForgotPasswordUri),
            .AppUpdateUrl = build.DownloadUri,
            .AppVersionCheckUri = build.AppVersionCheckUri,
            .IsRememberMeHidden = build.IsRememberMeHidden,
            .DisableVersionCheck = build.DisableVersionCheck,
            .DefaultModus = build.DefaultModus,
            .AvailableModi = build.AvailableModi,
            .StoreType = build.StoreType,
            .TestPassword = build.TestPassword};
}

} // namespace App
