/*
 * Keeps the record of one round at a time and uploads it with a description of the app and device.
 * CreateGameRoundDto opens the record, AddDialog appends to it, and SendLogData fills in the
 * times, closes it and starts the upload on the host component. The total of the pauses runs on
 * across rounds, because the app's play time is reported with every upload.
 */
#include "stage/logging/GameDataLogger.h"

#include "engine/render/Display.h"
#include "model/DialogOptionPm.h"
#include "stage/navigation/Navigator.h"
#include "stage/platform/PlatformInfo.h"

#include <cmath>

namespace StageFramework
{

using namespace Kiv::Framework;

namespace
{

/// Halves go to the even neighbour.
int WholeSeconds(float seconds)
{
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::lrint(seconds));
}

} // namespace

GameDataLogger::GameDataLogger(std::string storeType, std::string bundleVersion, Engine::Component& routineStarter)
    : _storeType(std::move(storeType)), _bundleVersion(std::move(bundleVersion)), _routineStarter(routineStarter),
      _world(routineStarter.GetWorld())
{
}

void GameDataLogger::CreateGameRoundDto(std::string lessonId)
{
    _startLevelTime = static_cast<float>(_world.GetTime().GameSeconds());
    _gameRoundDto = GameRoundDto{.Lesson = std::move(lessonId)};
    // AddDialog uses the dialog lists without testing whether they exist, so they are created
    // along with the round.
    _gameRoundDto->PlayerDialogs.emplace();
    _gameRoundDto->GuestDialogs.emplace();
    _gameRoundDto->GuestScores.emplace();
}

GameRoundDto* GameDataLogger::GetCurrentGameRoundDto()
{
    // Points into the stored record, so do not hold on to it past SendLogData.
    return _gameRoundDto ? &*_gameRoundDto : nullptr;
}

void GameDataLogger::AddDialog(const DialogOptionPm* dialogOptionPm, bool isGuestDialog)
{
    if (!dialogOptionPm || !_gameRoundDto || dialogOptionPm->DialogAssetId.empty())
        return;
    auto& lines = isGuestDialog ? _gameRoundDto->GuestDialogs : _gameRoundDto->PlayerDialogs;
    lines->push_back({Base::DateTime::Now(), dialogOptionPm->GuestId, dialogOptionPm->DialogAssetId});
}

void GameDataLogger::SendLogData(float totalPauseTime, bool levelPlayed)
{
    const Engine::Time& time = _world.GetTime();
    // Added between rounds as well, since the app's play time has to leave out those pauses too.
    _sumTotalPauseTime += totalPauseTime;
    // A round begun at 100 and sent at 190 with 15 seconds of pause lasts 75. If the level was not
    // played, the time keeps its default.
    if (_gameRoundDto && levelPlayed)
        _gameRoundDto->GameRoundTime =
            WholeSeconds(static_cast<float>(time.GameSeconds()) - _startLevelTime - totalPauseTime);

    // Empties the stored record, so the round is over even when there is no backend to send it to.
    GameRoundDto round = std::exchange(_gameRoundDto, std::nullopt).value_or(GameRoundDto{});
    // Uses real time less the pauses of the whole run: 400 seconds with pauses of 20 earlier and
    // 15 now give 365.
    round.AppPlayTime = WholeSeconds(static_cast<float>(time.RealSeconds()) - _sumTotalPauseTime);
    // The description is put together now, so it shows the state at the time of sending.
    if (const auto& backend = _world.Get<TrainingGlobals>().Backend)
        _routineStarter->StartRoutine(backend->SendLogData({DescribeApplication(), std::move(round)}));
}

ApplicationDto GameDataLogger::DescribeApplication() const
{
    const auto& globals = _world.Get<TrainingGlobals>();
    const auto& traits = _world.Get<DeviceTraits>();
    const auto& display = _world.Get<Engine::Display>();
    const Engine::DeviceInfo device = Engine::ReadDeviceInfo();
    const auto session = globals.UserSession();
    // Without a session the user id is left empty and the record is still sent.
    return {.UserId = session ? session->User() : "",
            .StoreType = _storeType,
            .AppMode = globals.ModusManager->ActiveModusName(),
            .AppVersion = _bundleVersion,
            .Platform = traits.platform,
            .OperatingSystem = device.operatingSystem,
            .DeviceType = traits.DeviceType(),
            .DeviceModel = device.model,
            .SystemMemory = device.memoryMegabytes,
            .GraphicsDevice = display.graphics.device,
            .GraphicsVendor = display.graphics.vendor,
            .GraphicsVersion = display.graphics.version,
            .QualityScore = Base::Decimal::FromFloat(_world.Get<NavigatorState>().QualityScore),
            .QualityLevel = display.Quality()};
}

void GameLoggerInitializer::CreateGameLogger(std::string storeType, std::string bundleVersion)
{
    // This component becomes the host of the uploads. A second call puts a new logger in place,
    // which starts without a round and with a pause total of zero.
    GetWorld().Get<TrainingGlobals>().GameDataLogger =
        std::make_shared<GameDataLogger>(std::move(storeType), std::move(bundleVersion), *this);
}

} // namespace StageFramework
