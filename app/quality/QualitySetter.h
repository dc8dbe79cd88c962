#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Quality
{

struct QualitySetterSettings
{
    /// Level n is for scores below bound n, and the level after the last for all higher ones.
    std::vector<float> QualityBands{2, 4, 6, 8, 10, 12};
    bool runOnStart = true;
    /// Otherwise the device's total score counts.
    bool useAverage = true;
    float startDelaySeconds = 0.1f;
    bool useCache = true;
    /// Below the data folder, with a slash at both ends.
    std::string relativeFileCachePath = "/quality/";
    /// Empty for no cache.
    std::string relativeFileCache = "quality_cache.txt";
};

/// Chooses the graphics level at start-up: the one in the cache file, or else the one that the device is rated for.
class QualitySetter final : public Engine::Component
{
public:
    /// What all instances share. A world service.
    struct Shared
    {
        /// While false the device is not rated, and only a cached level is applied.
        bool ScriptEn = true;
        /// Empty without a cache.
        std::string fileCachePath;
        Engine::Handle<QualitySetter> running;
    };

    explicit QualitySetter(QualitySetterSettings settings = {}) : _settings(std::move(settings)) {}

    static void RunMe(Engine::World& world);
    /// Makes it the level of later starts.
    static void WriteQuality(Engine::World& world, int qualitySet);
    /// The next start rates the device again.
    static void WipeCache(Engine::World& world);

    /// Reads the cache, and chooses the level after the delay.
    void RunAll();
    void DetectQuality();
    /// The level for the score that was taken last.
    [[nodiscard]] int GetSetting() const;

    void OnStart() override;

private:
    QualitySetterSettings _settings;
    std::string _cacheContents;
    float _getScore = 0;
};

} // namespace Quality
