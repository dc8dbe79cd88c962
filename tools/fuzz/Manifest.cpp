// The list of bundles at a source, as the loader reads it and follows its dependencies.

#include "engine/assets/Manifest.h"
#include "engine/assets/AssetError.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try
    {
        const auto manifest = Engine::Manifest::Parse(Fuzz::Bytes(data, size));
        for (const auto& [name, info] : manifest.bundles)
            (void)manifest.WithDependencies(name);
        // What is read must read back the same after it is written.
        if (Engine::Manifest::Parse(manifest.ToJson()).ToJson() != manifest.ToJson())
            std::abort();
    }
    catch (const Engine::AssetError&)
    {
    }
    return 0;
}
