// A picture, PNG or JPEG, as a bundle's image is checked and then decoded into pixels.

#include "engine/assets/Images.h"
#include "tools/fuzz/Assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return Fuzz::DecodeAsset<Engine::Image>(
        data, size, [](const std::shared_ptr<const Engine::Image>& image) { (void)Engine::DecodeImage(*image); });
}
