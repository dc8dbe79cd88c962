#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

struct BundleInfo
{
    std::uint64_t size = 0;
    std::string sha256; ///< In lower-case hexadecimal.
    std::vector<std::string> dependencies;
};

/// The list of all bundles at a source. The bundle "guests/anna" lies beside it as "guests/anna.zip".
struct Manifest
{
    static constexpr const char* kFileName = "manifest.json";

    [[nodiscard]] static std::string FileOf(const std::string& bundle) { return bundle + ".zip"; }

    /// Throws `AssetError` when the text is no manifest, or holds a name that is not safe.
    [[nodiscard]] static Manifest Parse(std::string_view json);
    [[nodiscard]] std::string ToJson() const;

    /// A bundle and all that it needs, directly or not, each once. Some of them may not be listed.
    [[nodiscard]] std::vector<std::string> WithDependencies(const std::string& bundle) const;

    std::map<std::string, BundleInfo> bundles;
};

/// Whether a bundle or asset name stays below the folder or address that it is appended to.
[[nodiscard]] bool IsSafeName(std::string_view name);
[[nodiscard]] bool IsChecksum(std::string_view text);

} // namespace Engine
