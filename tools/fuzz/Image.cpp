// A picture, PNG or JPEG, as a bundle's image is checked and then decoded into pixels.

#include "base/Errors.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Images.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try
    {
        const auto& type = Engine::AssetTypeOf(static_cast<const Engine::Image*>(nullptr));
        const auto decoded = type.decode("fuzzed", std::string(Fuzz::Bytes(data, size)));
        (void)Engine::DecodeImage(*std::static_pointer_cast<const Engine::Image>(decoded));
    }
    catch (const Base::Error&)
    {
    }
    return 0;
}
