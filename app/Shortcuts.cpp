/*
 * Takes a game to a chosen screen by stepping its world until a condition holds. The waits go
 * through WaitFor, which turns a newly logged failure or a timeout into an exception. The ways to
 * the lobby, the tutorial and a lesson get their navigator from LoggedInNavigator, which logs in
 * where there is no session and lets a running switch end. They then ask it for a scene, and all
 * but OpenLessonDoor wait until that scene is uncovered.
 */
#include "app/Shortcuts.h"

#include "app/scenes/Scenes.h"
#include "app/startup/SceneStarters.h"
#include "base/Text.h"
#include "engine/scene/Scenes.h"
#include "game/lobby/tv/TVManager.h"
#include "stage/account/AccountDtosFrontend.h"
#include "stage/navigation/Navigator.h"

#include <fmt/format.h>

namespace App
{
namespace
{

using namespace Kiv::Framework;
using namespace StageFramework;

constexpr double kPatienceSeconds = 60;

void WaitFor(Game& game, std::string_view what, const std::function<bool()>& condition)
{
    // Only a failure logged during this wait ends it, so a game with older ones can still be taken
    // further.
    const std::size_t earlierFailures = game.Failures().size();
    const auto hasFailed = [&] { return game.Failures().size() > earlierFailures; };
    // A failure also ends the stepping, so it has to be told apart from success afterwards.
    if (!game.GetWorld().StepUntil([&] { return hasFailed() || condition(); }, kPatienceSeconds) || hasFailed())
        throw Base::InvalidOperationError(
            fmt::format("The game did not get to {}. {}", what,
                        game.Failures().empty() ? "Have the bundles been baked?" : Base::Join(game.Failures(), "\n")));
}

Navigator& LoggedInNavigator(Game& game)
{
    const auto& globals = game.GetWorld().Get<TrainingGlobals>();
    if (!globals.UserSession())
        LogIn(game);
    // OpenLessonDoor returns with a switch under way, so a caller may come here in the middle of
    // one.
    WaitFor(game, "the end of its scene switch", [&] { return !globals.SceneSwitcher->IsBusyLoading(); });
    return *globals.Navigator;
}

std::shared_ptr<const ILessonInfo> FindLesson(const MenuItems& menu, const std::string& lessonId)
{
    for (const auto& item : menu.Items)
    {
        const auto topic = std::dynamic_pointer_cast<const MenuTopic>(item);
        // A topic is searched to its full depth. An item that is neither topic nor lesson gives
        // null and is passed over.
        auto lesson = topic ? FindLesson(topic->Items, lessonId) : std::dynamic_pointer_cast<const ILessonInfo>(item);
        if (lesson && lesson->LessonId == lessonId)
            return lesson;
    }
    return nullptr;
}

} // namespace

void WaitForScene(Game& game, const std::string& scene)
{
    Engine::World& world = game.GetWorld();
    // The name alone is too early a sign, as the switcher can still be busy when the scene is
    // already active.
    WaitFor(game, "the scene " + scene, [&] {
        return world.Get<Engine::Scenes>().ActiveName() == scene &&
               !world.Get<TrainingGlobals>().SceneSwitcher->IsBusyLoading();
    });
}

void LogIn(Game& game, const std::string& user, std::string password)
{
    Engine::World& world = game.GetWorld();
    const auto& globals = world.Get<TrainingGlobals>();
    WaitForScene(game, kLoginLoaderScene);
    if (password.empty())
        password = globals.CourseSettings.TestPassword;

    const auto login = world.Routines().Start(globals.Backend->Login(user, std::move(password), true, nullptr));
    // The end of the routine does not tell how the login went. The session does, so it is checked
    // next.
    WaitFor(game, "the end of the login", [&] { return !world.Routines().IsRunning(login); });
    if (!globals.UserSession())
        throw Base::InvalidOperationError(fmt::format("The login of {} was refused.", user));
    WaitFor(game, "the user's preferences", [&] { return AccountDtosFrontend::Instance(world)->IsLoaded(); });
}

void EnterLobby(Game& game)
{
    LoggedInNavigator(game).LoadLobby();
    WaitForScene(game, kLobbyScene);
}

void EnterTutorial(Game& game)
{
    LoggedInNavigator(game).LoadTutorialScene();
    WaitForScene(game, kTutorialScene);
}

void EnterLesson(Game& game, const std::string& lessonId)
{
    OpenLessonDoor(game, lessonId);
    WaitForScene(game, kLevelScene);
}

void OpenLessonDoor(Game& game, const std::string& lessonId)
{
    // This comes before the session is read, because it may be what creates the session.
    Navigator& navigator = LoggedInNavigator(game);
    const auto session = game.GetWorld().Get<TrainingGlobals>().UserSession();
    for (const MenuCourse& course : session->BuildMenu())
    {
        const auto lesson = FindLesson(course.Items, lessonId);
        if (!lesson)
            continue;
        // The selection, the course and the runner must all be in place before LoadLevel starts
        // the switch.
        game.GetWorld().Get<Area::TVSelection>() = {course, lesson};
        navigator.CurrentCourse = course;
        navigator.CurrentLessonRunner = session->StartLesson(lesson.get());
        navigator.IsTutorialRunning = false;
        BackstageManager::OnEnterStore(game.GetWorld());
        return navigator.LoadLevel();
    }
    throw Base::MissingItemError("No lesson found with id: " + lessonId);
}

} // namespace App
