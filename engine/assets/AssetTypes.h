#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class AudioClip;
class NavMesh;
struct Image;
struct Model;

/// How one type of asset is found in a bundle and read.
struct AssetType
{
    /// The asset "Store" is the first of the files "Store" + extension that exists.
    std::vector<std::string> extensions;
    /// Throws when the bytes are malformed. It may run on any thread.
    std::shared_ptr<const void> (*decode)(const std::string& name, std::string bytes);
};

/// A class becomes a type of asset by an overload of this, declared beside it.
[[nodiscard]] const AssetType& AssetTypeOf(const Model*);
[[nodiscard]] const AssetType& AssetTypeOf(const Image*);
[[nodiscard]] const AssetType& AssetTypeOf(const AudioClip*);
[[nodiscard]] const AssetType& AssetTypeOf(const NavMesh*);

/// Any file of a bundle as it is, asked for by its whole name.
struct RawFile
{
    std::string bytes;
};
[[nodiscard]] const AssetType& AssetTypeOf(const RawFile*);

} // namespace Engine
