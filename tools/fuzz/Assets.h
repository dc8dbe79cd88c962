#pragma once

#include "base/Errors.h"
#include "engine/assets/AssetTypes.h"
#include "tools/fuzz/Fuzz.h"

#include <memory>

namespace Fuzz
{

/// Decodes the bytes as a bundle's asset of that kind is decoded, and hands what came of it to `use`. Errors that the
/// decoder is allowed to raise are caught.
template <class Asset, class Use>
int DecodeAsset(const std::uint8_t* data, std::size_t size, const Use& use)
{
    try
    {
        const auto& type = Engine::AssetTypeOf(static_cast<const Asset*>(nullptr));
        use(std::static_pointer_cast<const Asset>(type.decode("fuzzed", std::string(Bytes(data, size)))));
    }
    catch (const Base::Error&)
    {
    }
    return 0;
}

template <class Asset>
int DecodeAsset(const std::uint8_t* data, std::size_t size)
{
    return DecodeAsset<Asset>(data, size, [](const std::shared_ptr<const Asset>&) {});
}

} // namespace Fuzz
