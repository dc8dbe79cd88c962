/*
 * Walks the trainee from the login to a lesson and back, one blocking stretch at a time. The
 * stretches build on each other: each starts where the one before it left the trainee, and a round
 * is played between StartLesson and ReturnAndSync. The game moves on only inside the helpers,
 * which play a routine or run the game until a condition holds. Await turns a condition that never
 * comes into an exception.
 */
#include "tools/playtest/Road.h"

#include "app/scenes/Scenes.h"
#include "base/Errors.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "game/lobby/doors/PreloaderDoor.h"
#include "game/lobby/tv/TVManager.h"
#include "game/player/events/PauseManager.h"
#include "stage/TrainingGlobals.h"
#include "stage/navigation/Navigator.h"
#include "tools/playtest/Pupil.h"

using StageFramework::TrainingGlobals;

namespace Playtest
{
namespace
{

// Holds for each single wait, not for a whole stretch.
constexpr double kPatienceSeconds = 120;
constexpr double kSyncSeconds = 20;

void Await(Session& session, const std::string& what, const std::function<bool()>& condition)
{
    if (!session.RunUntil(condition, kPatienceSeconds))
        throw Base::InvalidOperationError("The trainee waited in vain for " + what + ".");
}

// The switcher may still be null when this is first asked, which counts as not being there. A
// loaded scene is not enough either while a switch is running.
bool IsIn(Session& session, const std::string& scene)
{
    const auto& switcher = session.GetWorld().Get<TrainingGlobals>().SceneSwitcher;
    return session.GetWorld().Get<Engine::Scenes>().IsLoaded(scene) && switcher && !switcher->IsBusyLoading();
}

void AwaitScene(Session& session, const std::string& scene)
{
    Await(session, "the scene " + scene, [&] { return IsIn(session, scene); });
    // Raised only after the switch has ended, so whoever listens finds the scene ready.
    session.trainee.Moment.Raise(scene);
}

Engine::Widget* Shown(Session& session, const std::string& path)
{
    Engine::Widget* widget = session.GetWorld().Get<Engine::Ui>().Find(path);
    return widget && widget->IsShown() ? widget : nullptr;
}

bool CanWork(Session& session, const std::string& path)
{
    const Engine::Widget* widget = Shown(session, path);
    return widget && widget->IsUsable();
}

void Click(Session& session, const std::string& path)
{
    session.Play(session.trainee.Click(path));
    // Gives the interface time to react before a caller asks CanWork again; the loops that click
    // until a button stops working depend on it.
    session.Wait(0.3);
}

Engine::Entity& Thing(Session& session, const std::string& name)
{
    return *Handle(session.GetWorld().FindByName(name));
}

void Use(Session& session, const std::string& name)
{
    session.Play(session.trainee.Use(Thing(session, name)));
}

/// A trainee who pressed anything may have left the menu open, with the game paused under it.
void CloseTheMenu(Session& session)
{
    // The settings take two goes.
    constexpr int kMostGoes = 3;
    const auto& pause = session.GetWorld().Get<Pause::PauseManager>();
    // Ends at the first go that leaves the game unpaused. After three goes it returns even if the
    // game is still paused.
    for (int go = 0; go < kMostGoes && pause.IsPaused(); ++go)
    {
        session.trainee.controls.ToggleMenu();
        session.Wait(0.5);
    }
}

/// The lesson's tab in the course that the TV shows.
std::optional<std::size_t> TabOf(Session& session, const std::string& lessonId)
{
    const auto& items = session.GetWorld().Get<Area::TVSelection>().SelectedCourse.value().Items.Items;
    // Entries that are not lessons are skipped but still counted, since the index names the tab's
    // widget: a lesson behind one such entry has tab 1.
    for (std::size_t tab = 0; tab < items.size(); ++tab)
        if (const auto* lesson = dynamic_cast<const Kiv::Framework::ILessonInfo*>(items[tab].get());
            lesson && lesson->LessonId == lessonId)
            return tab;
    return std::nullopt;
}

void PickOnTv(Session& session, const std::string& lessonId)
{
    if (lessonId.empty())
    {
        session.trainee.Moment.Raise("menu");
        return Click(session, "Tv/menu/start");
    }
    const std::size_t courses = session.GetWorld().Get<TrainingGlobals>().UserSession()->BuildMenu().size();
    // Looks through the courses forwards, then backwards, until the lesson turns up or the button
    // stops working. With four courses, the third one showing and the lesson in the first, it
    // turns once forwards and, if the button then stops working, three times back. The count keeps
    // each direction from going on for ever.
    for (const char* button : {"Tv/menu/next", "Tv/menu/previous"})
        for (std::size_t turns = 0; turns < courses && !TabOf(session, lessonId) && CanWork(session, button); ++turns)
            Click(session, button);

    const auto tab = TabOf(session, lessonId);
    if (!tab)
        throw Base::MissingItemError("The TV does not offer the lesson " + lessonId + ".");
    // A tab that cannot be pressed is passed over, and the start button is pressed all the same.
    if (const std::string path = "Tv/menu/tabs/" + std::to_string(*tab) + "/button"; CanWork(session, path))
        Click(session, path);
    session.trainee.Moment.Raise("menu");
    Click(session, "Tv/menu/start");
}

} // namespace

void LogInAndReachLobby(Session& session, const std::string& user, const std::string& password)
{
    const auto isPastLogin = [&] { return IsIn(session, App::kLobbyScene) || IsIn(session, App::kTutorialScene); };
    // The game may get past the login by itself, and then nothing is typed.
    Await(session, "the login panel", [&] { return CanWork(session, "Login/username") || isPastLogin(); });
    if (!isPastLogin())
    {
        session.Play(session.trainee.Type("Login/username", user));
        session.Play(session.trainee.Type("Login/password", password));
        session.trainee.Moment.Raise("login");
        Click(session, "Login/confirm");
    }
    const std::string pleaseWait =
        session.GetWorld().Get<TrainingGlobals>().Label(Kiv::Framework::FwLabel::LoginProcessing);

    // The condition throws by itself, so a refusal ends the wait at once instead of after 120
    // seconds.
    Await(session, "the login", [&] {
        // A refusal replaces the panel's word of waiting, mostly in the colour of information.
        const Engine::Widget* message = Shown(session, "Login/message");
        const std::string said = message ? message->GetText() : "";
        if (message &&
            (message->State() == "error" || (!said.empty() && said != pleaseWait && CanWork(session, "Login/confirm"))))
            throw Base::InvalidOperationError("The login was refused: " + said);
        if (Shown(session, "Login/newPasswordPart"))
            throw Base::InvalidOperationError("The login was refused until the password is changed.");
        return isPastLogin();
    });

    // The pupil is a temporary that lives until the end of this statement, and so for as long as
    // its routine plays. Kept in a variable of its own, the routine would outlive the pupil it
    // uses.
    if (IsIn(session, App::kTutorialScene))
        session.Play(Pupil(session).Skip());
    AwaitScene(session, App::kLobbyScene);
}

void GoInside(Session& session)
{
    Use(session, "BackDoor");
    session.Wait(2);
    session.Play(session.trainee.WalkTo(Thing(session, "OutsideZone").Position()));
    session.Play(session.trainee.WalkTo(Thing(session, "InsideZone").Position() + Vec3(0, 0, 2.5f)));
}

std::string StartLesson(Session& session, const std::string& lessonId)
{
    Use(session, "Tv");
    session.Wait(2);
    // What stands before the menu depends on what went before, so each of these is clicked for as
    // long as it works and skipped when it does not show.
    for (const char* wayOn : {"Tv/intro/stop", "Tv/feedback/next", "Tv/score/close"})
        while (CanWork(session, wayOn))
            Click(session, wayOn);
    Await(session, "the TV's menu", [&] { return Shown(session, "Tv/menu") != nullptr; });
    PickOnTv(session, lessonId);
    const auto& runner = session.GetWorld().Get<TrainingGlobals>().Navigator->CurrentLessonRunner;
    if (!runner)
        throw Base::InvalidOperationError("The TV started no lesson.");
    // With an empty lessonId only the runner knows which lesson the TV chose, so its id is what
    // the caller gets.
    const std::string started = runner->CurrentLessonId();

    const Handle door = session.GetWorld().Find<Area::PreloaderDoor>();
    Await(session, "the lesson door", [&] { return door->DoorState() == Area::DynamicDoor::DOORSTATE::DONE; });
    session.Wait(2);
    Use(session, "LessonDoor");
    AwaitScene(session, App::kLevelScene);
    return started;
}

bool ReturnAndSync(Session& session)
{
    session.Wait(1);
    CloseTheMenu(session);
    Use(session, "StaffExit");
    AwaitScene(session, App::kLobbyScene);
    const auto& navigator = session.GetWorld().Get<TrainingGlobals>().Navigator;
    // Unlike a failed arrival, a sync that takes longer than 20 seconds does not throw but answers
    // false.
    return session.RunUntil([&] { return !navigator->HasPendingChanges(); }, kSyncSeconds);
}

} // namespace Playtest
