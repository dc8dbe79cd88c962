#pragma once

#include "engine/scene/Entity.h"
#include "framework/clients/UsageLog.h"

namespace Zel::Trainer::Backend
{
struct DialogOptionPm;
}

namespace StageFramework
{

/// Collects the usage record of a round, and uploads it. Reached as `TrainingGlobals::GameDataLogger`.
class GameDataLogger
{
public:
    using DialogOptionPm = Zel::Trainer::Backend::DialogOptionPm;

    GameDataLogger(std::string storeType, std::string bundleVersion, Engine::Component& routineStarter);

    /// Begins a round. One that was not sent is lost.
    void CreateGameRoundDto(std::string lessonId);
    /// Null between rounds.
    [[nodiscard]] Kiv::Framework::GameRoundDto* GetCurrentGameRoundDto();

    // Between rounds, and for null or a line without an asset id, these do nothing.
    void AddPlayerDialog(const DialogOptionPm* dialogOptionPm) { AddDialog(dialogOptionPm, false); }
    void AddGuestDialog(const DialogOptionPm* dialogOptionPm) { AddDialog(dialogOptionPm, true); }
    void AddDialog(const DialogOptionPm* dialogOptionPm, bool isGuestDialog);

    /// Ends the round and uploads its record, or an empty one between rounds. Nobody learns whether it arrived.
    void SendLogData(float totalPauseTime, bool levelPlayed);

private:
    [[nodiscard]] Kiv::Framework::ApplicationDto DescribeApplication() const;

    std::string _storeType;
    std::string _bundleVersion;
    std::optional<Kiv::Framework::GameRoundDto> _gameRoundDto;
    Engine::Handle<Engine::Component> _routineStarter;
    Engine::World& _world;
    float _startLevelTime = 0;
    float _sumTotalPauseTime = 0;
};

/// The lasting host of the uploads.
class GameLoggerInitializer final : public Engine::Component
{
public:
    void CreateGameLogger(std::string storeType, std::string bundleVersion);

    void OnEnable() override { GetEntity().KeepAcrossScenes(); }
};

} // namespace StageFramework
