/*
 * Tells a bundle, for each class of asset, which file extensions to try and how to turn the bytes
 * into an object. The pointer argument is never read; its type alone picks the overload. Each
 * description is a function's static, so its address stays the same for the whole run, and
 * Bundle::Find relies on that when it uses the address as part of its cache key.
 */
#include "engine/assets/AssetTypes.h"

#include "engine/assets/Gltf.h"
#include "engine/assets/Images.h"
#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavMesh.h"

namespace Engine
{

using Decoded = std::shared_ptr<const void>;

const AssetType& AssetTypeOf(const Model*)
{
    static const AssetType type{{".glb"}, [](const std::string&, std::string bytes) -> Decoded {
                                    return std::make_shared<Model>(ReadGlb(bytes));
                                }};
    return type;
}

const AssetType& AssetTypeOf(const Image*)
{
    // Extensions are tried in order, so a .png wins over a .jpg of the same name.
    static const AssetType type{
        {".png", ".jpg"}, [](const std::string& name, std::string bytes) -> Decoded { return MakeImage(name, bytes); }};
    return type;
}

const AssetType& AssetTypeOf(const AudioClip*)
{
    static const AssetType type{{".opus"}, [](const std::string& name, std::string bytes) -> Decoded {
                                    return AudioClip::FromOpus(name, std::move(bytes));
                                }};
    return type;
}

const AssetType& AssetTypeOf(const NavMesh*)
{
    static const AssetType type{
        {".nav"}, [](const std::string&, std::string bytes) -> Decoded { return std::make_shared<NavMesh>(bytes); }};
    return type;
}

const AssetType& AssetTypeOf(const RawFile*)
{
    // With nothing appended, the name asked for is the file's whole name.
    static const AssetType type{{""}, [](const std::string&, std::string bytes) -> Decoded {
                                    return std::make_shared<RawFile>(RawFile{std::move(bytes)});
                                }};
    return type;
}

} // namespace Engine
