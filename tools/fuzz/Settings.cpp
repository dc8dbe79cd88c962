// A settings file, as it overrides the checkout's settings.

#include "app/config/CommandBuildConfig.h"
#include "tools/fuzz/Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    App::CommandBuildConfig config;
    try
    {
        config.Override(Fuzz::AsFile(Fuzz::Bytes(data, size), "settings.json"));
        (void)App::Config::Settings(config);
    }
    catch (const App::SettingsError&)
    {
    }
    return 0;
}
