// A bundle: a zip file whose files are decoded by their extensions, as the loader asks for them.

#include "engine/assets/Bundle.h"
#include "base/Encoding.h"
#include "base/Errors.h"
#include "engine/assets/Archive.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Model.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = Fuzz::Bytes(data, size);
    const std::string path = Fuzz::AsFile(bytes, "bundle.zip");
    try
    {
        // Size and hash are computed from the input itself, so they match whatever the fuzzer
        // makes up and the bytes can get as far as the zip reader.
        Engine::Bundle bundle(path, {.size = bytes.size(), .sha256 = Base::Sha256Hex(bytes)});
        // Opened a second time only to learn the file names, which the bundle is then asked for.
        const Engine::Archive archive(path);
        for (const std::string& file : archive.Files())
        {
            // "a/b.png" becomes "a/b". Without a dot, `rfind` gives `npos` and the whole name is
            // kept.
            const auto dot = file.rfind('.');
            const std::string name = file.substr(0, dot);
            // Each file is asked for as all five types, whatever its extension. Errors are caught
            // per type, so one refusal does not keep the others from being tried.
            for (const auto* type : {&Engine::AssetTypeOf(static_cast<const Engine::Model*>(nullptr)),
                                     &Engine::AssetTypeOf(static_cast<const Engine::Image*>(nullptr)),
                                     &Engine::AssetTypeOf(static_cast<const Engine::AudioClip*>(nullptr)),
                                     &Engine::AssetTypeOf(static_cast<const Engine::NavMesh*>(nullptr)),
                                     &Engine::AssetTypeOf(static_cast<const Engine::RawFile*>(nullptr))})
                try
                {
                    (void)bundle.Find(type->extensions.front().empty() ? file : name, *type);
                }
                catch (const Base::Error&)
                {
                }
        }
    }
    catch (const Base::Error&)
    {
    }
    // Refused input also returns 0, which lets libFuzzer keep it in the corpus if it reached new
    // code.
    return 0;
}
