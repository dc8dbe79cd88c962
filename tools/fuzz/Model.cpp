// A glTF model, as a bundle's .glb file is decoded.

#include "tools/fuzz/Assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return Fuzz::DecodeAsset<Engine::Model>(data, size);
}
