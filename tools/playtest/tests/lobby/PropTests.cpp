/*
 * Tries the lobby's props one by one: sounds that follow the trainee, the radio, the camera, the
 * terminal, the puddle and doorbell, the things on the walls and the rota. Each test sets up a
 * visit of its own, walks or clicks as a trainee would, and then reads volumes, clip names or
 * state from the world. What a prop does takes game time, so the tests wait a fixed time or run
 * until a condition holds, with a limit. Tests that log in as a named user make the platform
 * first, because the visit is built from its options.
 */
#include "app/login/LoginTerminal.h"
#include "engine/net/Browser.h"
#include "game/lobby/props/Gadgets.h"
#include "game/lobby/props/PlanningBoard.h"
#include "game/lobby/props/VRButton.h"
#include "game/player/rig/PlayerBase.h"
#include "tools/playtest/tests/lobby/Visit.h"

#include <set>

namespace Playtest
{
namespace
{

using Engine::AudioSource;
using StageFramework::StaticDtos;

// Takes the source on the thing itself; one on a child, such as the second source under
// AlleySound, has to be looked up separately.
AudioSource& SoundOf(Visit& visit, const std::string& thing)
{
    return visit.Thing(thing).Get<AudioSource>();
}

/// The name of what the thing plays now; empty when it is silent.
std::string Heard(Visit& visit, const std::string& thing)
{
    return SoundOf(visit, thing).IsPlaying() ? SoundOf(visit, thing).Clip()->Name() : "";
}

TEST(LobbyAmbience, FollowsTheTraineeEvenWhenTheyTurnBackInTheDoorway)
{
    Visit visit;
    const auto volumes = [&] {
        return std::pair(SoundOf(visit, "AlleySound").volume, SoundOf(visit, "RoomSound").volume);
    };
    // The pair is alley first, room second. Comparing exactly works because a finished fade lands
    // on its end value, which is why the later checks wait 5 seconds.
    EXPECT_EQ(volumes(), std::pair(1.0f, 0.0f));

    visit.GoInside();
    visit.Wait(5);
    EXPECT_EQ(volumes(), std::pair(0.0f, 1.0f));

    // Out, in and out again without a pause, so a new fade begins before the last is over. The
    // zone reached last must win.
    for (const char* zone : {"OutsideZone", "InsideZone", "OutsideZone"})
        visit.Play(visit.trainee.WalkTo(visit.Thing(zone).Position()));
    visit.Wait(5);
    // The room is still heard at 0.2 from the alley now, while it was silent before the trainee
    // had been inside.
    EXPECT_EQ(volumes(), std::pair(1.0f, 0.2f));
}

TEST(LobbyAmbience, AfterALessonItIsIndoorsAndTheAlleyIsAsleep)
{
    Visit visit;
    const auto isAlleyHeard = [&] {
        return visit.Thing("AlleySound").FindAllInChildren<AudioSource>()[1]->IsPlaying();
    };
    EXPECT_TRUE(visit.RunUntil(isAlleyHeard, 15));

    App::EnterLesson(visit.game, "module1level1");
    App::EnterLobby(visit.game);
    EXPECT_EQ(SoundOf(visit, "AlleySound").volume, 0);
    // False is the wanted answer: in 30 seconds, twice the time the alley was given to be heard at
    // first, neither it nor the camera makes a sound.
    EXPECT_FALSE(visit.RunUntil([&] { return isAlleyHeard() || !Heard(visit, "SecurityCamera").empty(); }, 30));

    visit.The<App::LoginTerminal>().DoLogout();
    App::WaitForScene(visit.game, App::kLobbyScene);
    EXPECT_TRUE(visit.RunUntil(isAlleyHeard, 15)) << "after a logout the lobby starts in the alley again";
}

TEST(LobbyRadio, PlaysItsSongsInTurnAndIsStillOnAtTheNextVisit)
{
    Visit visit;
    visit.GoInside();
    EXPECT_EQ(Heard(visit, "Radio"), "");
    visit.Use("Radio");
    EXPECT_TRUE(visit.Thing("Radio").Child("RadioOn").IsActive());
    // Clips are named Song1 to Song4, so the character at index 4 is the number. Song2 must be
    // followed by Song3, and Song4 by Song1. A silent radio gives an empty name, on which at()
    // throws.
    const char first = Heard(visit, "Radio").at(4);
    const std::string next = std::string("Song") + (first == '4' ? '1' : static_cast<char>(first + 1));
    // The limit is the length of the song now playing plus a second, enough for it to end whatever
    // its length.
    EXPECT_TRUE(
        visit.RunUntil([&] { return Heard(visit, "Radio") == next; }, SoundOf(visit, "Radio").Clip()->Length() + 1));

    App::EnterLobby(visit.game);
    EXPECT_NE(Heard(visit, "Radio"), "");
    visit.GoInside();
    visit.Use("Radio");
    EXPECT_EQ(Heard(visit, "Radio"), "");
    // The fallback is true, so a false here can only come from a stored setting.
    EXPECT_FALSE(visit.Preferences().GetBool(StaticDtos::IsRadioOn, true));
}

TEST(LobbyRadio, LeavesTheNextUsersSettingAlone)
{
    const Platform platform;
    Visit visit(platform.options, "ann", "secret");
    visit.LogOutAtTheTerminal();
    visit.LogInAtTheTerminal("bob");
    // The new user's preferences load in the background; reading them earlier would not test what
    // was stored for bob.
    ASSERT_TRUE(visit.RunUntil([&] { return visit.Preferences().IsLoaded(); }, 20));
    EXPECT_TRUE(visit.Preferences().GetBool(StaticDtos::IsRadioOn));
}

TEST(LobbyProps, TheCameraWhirrsUntilItFacesTheTrainee)
{
    Visit visit;
    visit.Play(visit.trainee.WalkTo({4, 0, -2.5f}));
    EXPECT_EQ(Heard(visit, "SecurityCamera"), "CameraTurn");
    EXPECT_TRUE(visit.RunUntil([&] { return Heard(visit, "SecurityCamera") == "CameraStop"; }, 20));

    const Engine::Entity& camera = visit.Thing("SecurityCamera");
    // Off, on and off again, each within 1.1 seconds, shows that the lamp blinks; a lamp that
    // stays on or stays off fails.
    for (const bool isLit : {false, true, false})
        EXPECT_TRUE(visit.RunUntil([&] { return camera.Child("SecurityCameraLamp").IsActive() == isLit; }, 1.1));
    visit.Wait(2);
    EXPECT_EQ(Heard(visit, "SecurityCamera"), "");
    const Vec3 toTrainee = visit.The<Player::PlayerBase>().Head().Position() - camera.Position();
    EXPECT_LT(Engine::AngleBetween(camera.Forward(), toTrainee), 0.5f);
}

TEST(LobbyProps, TheTerminalsScreenFacesTheTraineeWhoStepsUpToIt)
{
    // Seen from above, the lines at the sides of the screen would slant as if in italics.
    Visit visit;
    visit.Use("Terminal");
    visit.Wait(2);
    const Engine::Entity& head = visit.The<Player::PlayerBase>().Head();
    const Engine::Entity& screen = visit.Thing("TerminalScreen");
    // Both directions are held against the line from head to screen, so the screen's forward
    // points away from the trainee, parallel to their gaze.
    const Vec3 toScreen = screen.Position() - head.Position();
    EXPECT_LT(Engine::AngleBetween(screen.Forward(), toScreen), 2);
    EXPECT_LT(Engine::AngleBetween(head.Forward(), toScreen), 2);
}

TEST(LobbyProps, ThePuddleSplashesAndTheDogAnswersTheBell)
{
    Visit visit;
    // Stops the walk at the moment of the splash, as the sound may be over by the time the trainee
    // arrives.
    EXPECT_TRUE(visit.PlayUntil(
        visit.trainee.WalkTo(visit.Thing("Puddle").Position()), [&] { return Heard(visit, "Puddle") == "Splash"; },
        10));
    visit.Use("Doorbell");
    EXPECT_EQ(Heard(visit, "Doorbell"), "Doorbell");
    // Had the second push restarted the sound, its position would be near 0.1 seconds; running on,
    // it has passed 0.3 plus 0.1.
    visit.Wait(0.3);
    visit.trainee.controls.Interact();
    visit.Wait(0.1);
    EXPECT_GT(SoundOf(visit, "Doorbell").Position(), 0.4f) << "a second push does not start it anew";
    EXPECT_TRUE(visit.RunUntil([&] { return Heard(visit, "Doorbell").starts_with("Bark"); }, 10));
}

TEST(LobbyProps, TheThingsOnTheWallsAnswerAClick)
{
    Visit visit;
    std::vector<std::string> pages;
    // Locals are destroyed in reverse order, so the subscription goes before the list that its
    // handler writes to.
    const auto onBrowse =
        visit.GetWorld().Get<Engine::Browser>().Opened.Subscribe([&](const auto& page) { pages.push_back(page); });
    visit.GoInside();

    visit.Play(visit.trainee.WalkTo({2.2f, 0, 1.3f}));
    auto& button = visit.The<Area::VRButton>();
    // Playing breaks off as soon as the button is down, with the trainee still holding it, so
    // LetGo has to follow before it can come up.
    EXPECT_TRUE(visit.PlayUntil(
        visit.trainee.Use(button.GetEntity()), [&] { return button.ButtonDown; }, 10));
    visit.trainee.controls.LetGo();
    EXPECT_TRUE(visit.RunUntil([&] { return button.ButtonUp; }, 1));
    visit.Wait(1);
    EXPECT_LT(button.CurrentDistance, 0.001f);

    visit.Play(visit.trainee.WalkTo({2, 0, 3.8f}));
    visit.Use("FireExtinguisher");
    EXPECT_TRUE(visit.The<Engine::ParticleEffect>().IsPlaying());

    visit.Play(visit.trainee.WalkTo({5.8f, 0, 3.8f}));
    visit.Use("SuggestionBox");
    EXPECT_EQ(pages, std::vector<std::string>{"https://ideas.kestrow.invalid/"});
    EXPECT_TRUE(visit.Globals().OptionMenuMessage.starts_with("A browser window has opened"));
}

TEST(LobbyRota, HasSevenColleaguesUntilItKnowsWhoWorksToday)
{
    const auto namesOn = [](Visit& visit) {
        // Counted in microseconds since 1970, this is noon in UTC, so most time zones agree on the
        // day.
        constexpr Base::DateTime kSunday{1'704'628'800'000'000}; // 7 January 2024, the last day of week 1.
        Engine::Entity& board = visit.GetWorld().Create("Board");
        auto& screen = board.Add<Engine::Canvas>("Rota");
        board.Add<Area::PlanningBoard>(screen, kSunday);
        visit.Wait(0.1);
        EXPECT_EQ(screen.Find("week")->GetText(), "1");
        std::vector<std::string> names;
        // The cast is to a reference, so it throws if the widget is not a list.
        for (const auto& day : dynamic_cast<Engine::List&>(*screen.Find("days")).Rows())
            names.push_back(day->GetText());
        return names;
    };

    Visit demo;
    const auto drawn = namesOn(demo);
    // A set drops repeats, so a size of seven means seven different names.
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 7U);

    const Platform platform;
    Visit known(platform.options, "ann", "secret");
    // Rows run from Monday, so index 6 is the Sunday that the board was given.
    EXPECT_EQ(namesOn(known).at(6), "Annelies");

    for (const char* locale : {"en_US", "ar_JO", "nl_NL"})
    {
        const auto names = Area::PlanningBoard::NamesFor(locale);
        const std::set<std::string_view> different(names.begin(), names.end());
        EXPECT_TRUE(different.size() == names.size() && !different.contains("")) << locale;
    }
}

} // namespace
} // namespace Playtest
