/*
 * Settles the graphics level at start-up. RunAll reads the cached text, waits for the delay and
 * hands over to DetectQuality, which applies the cached number or else turns the device's rating
 * into a level, applies it and stores it. The running instance, the cache path and the switch for
 * rating sit in a shared service, so the static calls reach the instance that started last. RunAll
 * has to run before a cache write, because it fills in the path.
 */
#include "app/quality/QualitySetter.h"

#include "app/quality/DeviceRating.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/storage/UserFolders.h"
#include "stage/navigation/Navigator.h"

#include <fmt/format.h>

namespace Quality
{
namespace
{

void WriteCache(Engine::World& world, const std::string& text)
{
    // The path is empty until RunAll has set it, or when no cache is wanted, and a write or wipe
    // then does nothing.
    const std::string& path = world.Get<QualitySetter::Shared>().fileCachePath;
    if (!path.empty() && !Base::WriteFile(path, text))
        world.GetLog().Warning("Auto Quality: The cache file " + path + " cannot be written.");
}

} // namespace

void QualitySetter::OnStart()
{
    GetWorld().Get<Shared>().running = this;
    if (_settings.runOnStart)
        RunMe(GetWorld());
}

void QualitySetter::RunMe(Engine::World& world)
{
    world.Get<Shared>().running->RunAll();
}

void QualitySetter::WriteQuality(Engine::World& world, int qualitySet)
{
    WriteCache(world, std::to_string(qualitySet));
}

void QualitySetter::WipeCache(Engine::World& world)
{
    WriteCache(world, "");
}

void QualitySetter::RunAll()
{
    std::string& path = GetWorld().Get<Shared>().fileCachePath;
    path.clear();
    _cacheContents.clear();
    if (_settings.relativeFileCache.empty())
    {
        GetLog().Info("Auto Quality: Relative file cache file name is blank, cache will not be used.");
    }
    else
    {
        path =
            GetWorld().Get<Engine::UserFolders>().data + _settings.relativeFileCachePath + _settings.relativeFileCache;
        _cacheContents = Base::ReadFile(path).value_or("");
    }
    CallAfter(_settings.startDelaySeconds, [this] { DetectQuality(); });
}

void QualitySetter::DetectQuality()
{
    auto& display = GetWorld().Get<Engine::Display>();
    // A cached number also counts while the entity is inactive or ScriptEn is false, as those are
    // asked only before rating.
    if (const auto cached = Base::ParseInt(Base::Trim(_cacheContents)); cached && _settings.useCache)
        return display.SetQuality(*cached);
    if (!GetEntity().IsActive() || !GetWorld().Get<Shared>().ScriptEn)
        return;

    const auto& rating = GetWorld().Get<DeviceRating>();
    _getScore = _settings.useAverage ? rating.AverageScore() : rating.TotalScore();
    GetWorld().Get<StageFramework::NavigatorState>().QualityScore = _getScore;
    display.SetQuality(GetSetting());
    // Stores the level that the display reports after the change, not the one that was asked for.
    WriteQuality(GetWorld(), display.Quality());
    GetLog().Info(fmt::format("==> Quality score: {:.7g} = Quality setting: {}", _getScore, display.Quality()));
}

int QualitySetter::GetSetting() const
{
    const std::vector<float>& bands = _settings.QualityBands;
    if (bands.size() < 2)
    {
        GetLog().Info("Auto Quality: Quality band array set to 0, auto quality will not run. Setting quality to 0.");
        return 0;
    }
    // The index of the first bound above the score is the level, so the bounds must ascend. With
    // the default ones 7 gives 3, 8 gives 4, and 12 or more finds no bound and gives 6.
    return static_cast<int>(std::ranges::find_if(bands, [this](float bound) { return _getScore < bound; }) -
                            bands.begin());
}

} // namespace Quality
