/*
 * Reads and writes the list of bundles as JSON, and finds what a bundle depends on. Parse passes
 * the name of each bundle and dependency through Safe, and each checksum through IsChecksum, so a
 * manifest that it returns holds only names and checksums of the allowed form. ToJson writes the
 * same fields that InfoOf reads, so the two must change together.
 */
#include "engine/assets/Manifest.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/assets/AssetError.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{
namespace
{

using Base::Json;

constexpr std::size_t kSha256Digits = 64;

// Hands back its argument, so that a name can be checked in the very expression that uses it.
const std::string& Safe(const std::string& name)
{
    if (!IsSafeName(name))
        throw AssetError(fmt::format("The manifest names the bundle \"{}\", which is not allowed.", name));
    return name;
}

BundleInfo InfoOf(const std::string& name, const Json& entry)
{
    BundleInfo info{static_cast<std::uint64_t>(entry["size"].AsInt64()), entry["sha256"].AsString()};
    if (!IsChecksum(info.sha256))
        throw AssetError(fmt::format("The manifest has no proper checksum for \"{}\".", name));
    for (const Json& dependency : entry["dependencies"].Items())
        info.dependencies.push_back(Safe(dependency.AsString()));
    return info;
}

} // namespace

Manifest Manifest::Parse(std::string_view json)
{
    try
    {
        const Json document = Json::Parse(json);
        Manifest manifest;
        for (const auto& [name, entry] : document["bundles"].Members())
            manifest.bundles[Safe(name)] = InfoOf(name, entry);
        return manifest;
    }
    catch (const Base::JsonError& error)
    {
        // Faults in the JSON are turned into the kind of error that Safe and InfoOf throw.
        throw AssetError(fmt::format("The manifest is malformed: {}", error.what()));
    }
}

std::string Manifest::ToJson() const
{
    Json entries = Json::Object();
    for (const auto& [name, info] : bundles)
    {
        Json dependencies = Json::Array();
        for (const auto& dependency : info.dependencies)
            dependencies.Append(dependency);
        entries.Set(name, Json::Object({{"size", info.size}, {"sha256", info.sha256}, {"dependencies", dependencies}}));
    }
    return Json::Object({{"bundles", entries}}).WriteIndented();
}

std::vector<std::string> Manifest::WithDependencies(const std::string& bundle) const
{
    // The list is both the result and the queue of bundles still to be looked up. The loop goes by
    // index because adding to the list may move it.
    std::vector<std::string> all{bundle};
    for (std::size_t i = 0; i < all.size(); ++i)
        if (const auto listed = bundles.find(all[i]); listed != bundles.end())
            for (const auto& dependency : listed->second.dependencies)
                if (std::ranges::find(all, dependency) == all.end())
                    all.push_back(dependency);
    return all;
}

bool IsSafeName(std::string_view name)
{
    // Taking letters as unsigned keeps the bytes of non-English text from counting as control
    // characters.
    const auto isOdd = [](unsigned char letter) { return letter < ' ' || letter == '\\' || letter == ':'; };
    const auto isNoStep = [](std::string_view step) { return step.empty() || step == "."; };
    // Two dots are refused anywhere, even in "a..b". Empty steps and "." are refused too, so
    // "guests/anna" passes and "guests/./anna" does not.
    return !name.empty() && name.find("..") == std::string_view::npos && std::ranges::none_of(name, isOdd) &&
           std::ranges::none_of(Base::Split(name, '/'), isNoStep);
}

bool IsChecksum(std::string_view text)
{
    // Upper-case digits fail.
    return text.size() == kSha256Digits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace Engine
