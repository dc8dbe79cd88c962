// A sound clip, as a bundle's .opus file is decoded.

#include "base/Errors.h"
#include "engine/assets/AssetTypes.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try
    {
        const auto& type = Engine::AssetTypeOf(static_cast<const Engine::AudioClip*>(nullptr));
        const auto decoded = type.decode("fuzzed", std::string(Fuzz::Bytes(data, size)));
    }
    catch (const Base::Error&)
    {
    }
    return 0;
}
