/*
 * Fetches the bundles of a lesson behind a shut door and loads the level when that door is opened.
 * OnLevelRequested hands the list to the preloader and starts WaitForBundles, which polls until
 * the door can be unlocked or the attempt is withdrawn. _isLoadingLevel marks a batch that is
 * still awaited: it bars the door and tells AbandonLoading whether there is anything to give up.
 */
#include "game/lobby/doors/PreloaderDoor.h"

#include "backend/TrainerBackend.h"
#include "stage/BundleNames.h"
#include "stage/loading/AssetBundlePreloader.h"
#include "stage/navigation/Navigator.h"

#include <fmt/core.h>

using namespace StageFramework;
using Engine::Text;
using Kiv::Framework::FwLabel;

namespace Area
{

constexpr double kCheckForStatusSeconds = 0.1;

PreloaderDoor::PreloaderDoor(Parts parts, Display display, Engine::Canvas& infoNote)
    : DynamicDoorUI(std::move(parts), std::move(display)), _infoNote(infoNote),
      _courseTitle(infoNote.Add<Text>("course")), _levelTitle(infoNote.Add<Text>("lesson")),
      _levelDescription(infoNote.Add<Text>("mission"))
{
}

void PreloaderDoor::OnCreate()
{
    // Must come before the base call, which reads it and would otherwise start the door as DONE.
    Locked = true;
    DynamicDoorUI::OnCreate();
    ResetDoorState();
}

void PreloaderDoor::ResetDoorState()
{
    _infoNote.SetShown(false);
    SetStateText({});
}

void PreloaderDoor::OnLoginAccepted()
{
    // The terminal says so at every visit, also when a lesson is already waiting behind the door.
    if (DoorState() == DOORSTATE::IDLEWAIT)
        SetStateText(GetWorld().Get<TrainingGlobals>().Label(FwLabel::MissionNotSelected));
}

void PreloaderDoor::OnLevelRequested()
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    const Navigator& navigator = *globals.Navigator;
    const auto lesson = navigator.LastLessonInfo();
    if (!navigator.CurrentCourse || !lesson)
        return;
    const std::string lessonId = navigator.CurrentLessonRunner->CurrentLessonId();
    std::pair requested{navigator.CurrentCourse->Id, lessonId};
    if (_isLoadingLevel)
    {
        // The same lesson started again goes on loading. Another one takes the place of the one loading: the TV has
        // made it the current one, and so the shop would play it.
        if (requested == _loaded)
            return;
        // The old wait ends first, or it would go on to poll the new batch against the old
        // deadline.
        StopRoutine(_wait);
        AbandonLoading();
        OnRequestLockDoor();
    }

    _courseTitle.SetText(navigator.CurrentCourse->Title);
    _levelTitle.SetText(lesson->Title);
    _levelDescription.SetText(lesson->IntroDescription);
    _infoNote.SetShown(true);
    SetStateText(globals.Label(FwLabel::MissionStarting));
    // Has to precede the wait, which takes a pending count of zero for a finished batch.
    GetWorld().Get<AssetBundlePreloader>().PrepareLevel(BundlesOf(lessonId), *this);
    // Compared only while loading, so the same lesson asked for after that is prepared anew.
    _loaded = std::move(requested);
    _wait = StartRoutine(WaitForBundles());
}

// Two bundles for each guest and one for the player's voice: three guests give seven names.
std::vector<std::string> PreloaderDoor::BundlesOf(const std::string& lessonId) const
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    const auto& locale = globals.CurrentLocale;
    std::vector<std::string> bundles;
    for (const auto& guest : globals.TrainerBackend->GetGuestData(lessonId))
    {
        bundles.push_back(BundleNames::GuestModel(guest.Guest));
        bundles.push_back(BundleNames::GuestVoice(guest.Guest, locale.Locale));
    }
    bundles.push_back(BundleNames::PlayerVoice(locale.PlayerGender, locale.Locale));
    return bundles;
}

Base::Routine PreloaderDoor::WaitForBundles()
{
    const auto& globals = GetWorld().Get<TrainingGlobals>();
    const auto& preloader = GetWorld().Get<AssetBundlePreloader>();
    const double deadline = GetTime().GameSeconds() + kTimeOutSeconds;
    _isLoadingLevel = true;
    SetDoorState(DOORSTATE::LOADING);

    while (true)
    {
        co_await Base::Seconds(kCheckForStatusSeconds);
        const int pending = preloader.CurrentAmountLoading();
        // Failure is tested before the count, so a failed batch with nothing pending is not taken
        // for a finished one. The deadline matters only while something is pending; a batch that
        // completes just past it still counts.
        if (preloader.HasFailed() || (pending > 0 && GetTime().GameSeconds() > deadline))
        {
            Withdraw();
            LevelFailed.Raise();
            co_return;
        }
        if (pending == 0)
            break;
        const int total = preloader.TotalAmountToLoad();
        // With 7 bundles in all and 3 pending, the sign ends in 4/7.
        SetStateText(fmt::format("{} {}/{}...", globals.Label(FwLabel::LoadingAssetBundles), total - pending, total));
    }

    co_await Base::NextFrame();
    SetStateText(globals.Label(FwLabel::MissionStarted));
    // DoorOpen checks this flag and the lock, so both are cleared before the event; a listener may
    // then open the door at once.
    _isLoadingLevel = false;
    OnRequestUnlockDoor();
    LevelLoaded.Raise();
}

void PreloaderDoor::AbandonLoading()
{
    // The exchange makes a repeated call harmless and leaves the preloader alone once a batch is
    // through.
    if (std::exchange(_isLoadingLevel, false))
        GetWorld().Get<AssetBundlePreloader>().AbandonBatch();
}

void PreloaderDoor::Withdraw()
{
    AbandonLoading();
    // Brings back IDLEWAIT, without which OnLoginAccepted writes nothing. The sign is emptied in
    // between, so that the new text stays.
    OnRequestLockDoor();
    ResetDoorState();
    OnLoginAccepted();
}

void PreloaderDoor::OnTryOpenDoor()
{
    // OnRequestOpenDoor unlocks whatever it finds, so the state has to be checked here.
    if (DoorState() == DOORSTATE::DONE)
        OnRequestOpenDoor();
}

void PreloaderDoor::DoorOpen()
{
    // The lock alone is not enough: a door unlocked for an earlier lesson stays so while the next
    // one loads.
    if (_isLoadingLevel || Locked)
        return;
    DynamicDoorUI::DoorOpen();
    GetWorld().Get<TrainingGlobals>().Navigator->LoadLevel();
}

} // namespace Area
