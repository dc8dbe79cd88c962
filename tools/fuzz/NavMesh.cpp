// A navigation mesh, as a bundle's .nav file is read.

#include "tools/fuzz/Assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return Fuzz::DecodeAsset<Engine::NavMesh>(data, size);
}
