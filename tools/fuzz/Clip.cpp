// A sound clip, as a bundle's .opus file is opened and then decoded into samples when it is first played.

#include "engine/audio/AudioClip.h"
#include "tools/fuzz/Assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return Fuzz::DecodeAsset<Engine::AudioClip>(
        data, size, [](const std::shared_ptr<const Engine::AudioClip>& clip) { (void)clip->Samples(); });
}
