/*
 * Gives the lobby tests a logged-in trainee and short calls to act and look around with. Visit
 * builds on Session, which owns the game and the trainee, and its actions run game time until the
 * trainee is done, often with a short wait for the game to react. Lookups go through the world or
 * the Ui on each call, so nothing is cached across a scene change. Platform stands in for the
 * learning platform, and its options, passed to a Visit, make the game log in there.
 */
#pragma once

#include "app/Shortcuts.h"
#include "app/scenes/Scenes.h"
#include "backend/TrainerBackend.h"
#include "engine/ui/Ui.h"
#include "game/lobby/doors/PreloaderDoor.h"
#include "game/lobby/tv/TVManager.h"
#include "stage/account/AccountDtosFrontend.h"
#include "stage/navigation/Navigator.h"
#include "tools/platform/LearningPlatform.h"
#include "tools/playtest/Road.h"

#include <gtest/gtest.h>

namespace Playtest
{

/// A logged-in trainee who has just arrived in the alley. Any error in the game's log fails the test.
class Visit : public Session
{
public:
    using Lines = std::vector<Kiv::Framework::FeedbackLine>;

    // Login comes first, since the lobby is entered as that user. To play against a Platform, pass
    // its options and keep it alive as long as the visit.
    explicit Visit(const App::GameOptions& options = {}, const std::string& user = "trainee", std::string password = {})
        : Session(options)
    {
        App::LogIn(game, user, std::move(password));
        App::EnterLobby(game);
    }
    // Runs before Session is destroyed, so the game can still be asked. It has to be an EXPECT,
    // because a fatal assertion returns a value and cannot stand in a destructor.
    ~Visit() { EXPECT_EQ(game.Failures(), std::vector<std::string>()); }

    Engine::Entity& Thing(const std::string& name) { return *Handle(GetWorld().FindByName(name)); }
    template <typename T>
    T& The()
    {
        return *Handle(GetWorld().Find<T>());
    }
    StageFramework::TrainingGlobals& Globals() { return GetWorld().Get<StageFramework::TrainingGlobals>(); }
    StageFramework::AccountDtosFrontend& Preferences() { return The<StageFramework::AccountDtosFrontend>(); }
    Engine::Widget& Widget(const std::string& path) { return *Handle(GetWorld().Get<Engine::Ui>().Find(path)); }
    std::string Text(const std::string& path) { return Widget(path).GetText(); }
    bool Shows(const std::string& path) { return Widget(path).IsShown(); }

    void Use(const std::string& thing) { Play(trainee.Use(Thing(thing))); }
    void Click(const std::string& path)
    {
        // The extra 0.2 seconds let the screen react before the next look at it. A test that needs
        // clicks in successive frames must go to the Ui itself.
        Play(trainee.Click(path));
        Wait(0.2);
    }

    void GoInside() { Playtest::GoInside(*this); }
    void StepUpToTv()
    {
        Use("Tv");
        Wait(2);
    }
    /// From the alley to the lesson menu, past the slides.
    void GoToMenu()
    {
        GoInside();
        StepUpToTv();
        Click("Tv/intro/stop");
    }

    void LogOutAtTheTerminal()
    {
        // A handle, not a reference, because logging out destroys the terminal with its scene. The
        // handle then turns empty, which is what the wait looks for before it expects the new
        // lobby.
        const Handle<Engine::Entity> terminal = Thing("Terminal");
        Use("Terminal");
        Click("Terminal/logout");
        ASSERT_TRUE(RunUntil([&] { return !terminal; }, 20));
        App::WaitForScene(game, App::kLobbyScene);
    }
    void LogInAtTheTerminal(const std::string& user)
    {
        Use("Terminal");
        Click("Terminal/login");
        // The terminal asks for the name and then the password in the same input field, and each
        // answer is confirmed. The password is fixed, so this works for users who have that one,
        // such as both accounts of Platform.
        for (const std::string& answer : {user, std::string("secret")})
        {
            Play(trainee.Type("Terminal/input", answer));
            Click("Terminal/confirm");
        }
        // A failed assertion leaves only this method. The calling test carries on unless it checks
        // for fatal failures itself.
        ASSERT_TRUE(RunUntil([&] { return Globals().Navigator->IsValid(); }, 20));
        Wait(1);
    }

    /// Stores a result without playing for it. The scores go to the lesson's objectives in turn, the last to the rest.
    void Finish(const std::string& lessonId, const std::vector<double>& scores, Lines guests = {}, Lines coach = {})
    {
        Kiv::Framework::ScoreMap byObjective;
        // Scores {0.75, 1} for five objectives become 0.75, 1, 1, 1, 1. At least one score is
        // needed, as the last one is looked up by size minus one.
        std::size_t next = 0;
        for (const auto& row : Globals().TrainerBackend->GetObjectives(lessonId))
            byObjective[Base::NameOf(row.Objective)] =
                Base::Decimal::FromDouble(scores[std::min(next++, scores.size() - 1)]);

        const auto session = Globals().UserSession();
        for (const auto& course : session->BuildMenu())
            for (const auto& item : course.Items.Items)
                if (const auto& lesson = dynamic_cast<const Kiv::Framework::ILessonInfo&>(*item);
                    lesson.LessonId == lessonId)
                {
                    // Scores and feedback have to be set before ManualFinish, which closes the
                    // round with what the runner holds by then.
                    const auto runner = session->StartLesson(&lesson);
                    runner->SetScores(byObjective);
                    runner->SetGuestFeedback(guests);
                    runner->SetCoachFeedback(coach);
                    runner->ManualFinish();
                }
    }
};

/// A learning platform that knows ann and bob, and gives them these courses.
class Platform : public StandIn::LearningPlatform
{
public:
    // Pass an empty list, or a course that the catalogue does not know, for a user with nothing to
    // play.
    explicit Platform(std::vector<std::string> courses = {"ORVTarvoloGreeting"}) : LearningPlatform(std::move(courses))
    {
        AddAccount({.username = "ann", .password = "secret", .firstName = "Annelies"});
        AddAccount({.username = "bob", .password = "secret", .preferences = {{"isradioon", "1"}}});
        options.build.DefaultModus = "Production";
        options.build.LmsUri = GatewayUri();
    }

    /// For a game that uses it.
    App::GameOptions options;
};

} // namespace Playtest
