// A navigation mesh, as a bundle's .nav file is read.

#include "base/Errors.h"
#include "engine/assets/AssetTypes.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try
    {
        const auto& type = Engine::AssetTypeOf(static_cast<const Engine::NavMesh*>(nullptr));
        const auto decoded = type.decode("fuzzed", std::string(Fuzz::Bytes(data, size)));
    }
    catch (const Base::Error&)
    {
    }
    return 0;
}
