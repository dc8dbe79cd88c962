/*
 * Plays one whole visit through a window, by mouse and keys in one run and by touch in the other:
 * login, tutorial, lobby, TV, shop, and back to the TV for the scores. Press works a widget by its
 * path, Use works a thing in the world after walking up to it, and the desk turns both into window
 * input. Widgets and things belong to the scene that is loaded, so the test waits for a scene by
 * name before it reaches for them. The round's result is kept from the shop to check the TV's
 * feedback at the end.
 */
#include "engine/input/TouchControls.h"
#include "engine/physics/Collider.h"
#include "game/guests/Npc.h"
#include "tools/playtest/tests/lobby/Visit.h"
#include "view/testing/Desk.h"

namespace Playtest
{
namespace
{

using Engine::Vec2;

/// Every kind of input on the road comes through the window at least once. The script aims, walks the long stretches
/// and plays the rest of the round, with no frames drawn.
class RoadInAWindow : public testing::TestWithParam<bool>
{
protected:
    // The window is made twice this size, 960 by 540, so this is its centre, where Use taps once
    // the trainee faces the thing.
    static constexpr Vec2 kMiddle{480, 270};

    Engine::Widget& Widget(const std::string& path) { return *Handle(world.Get<Engine::Ui>().Find(path)); }

    void Press(const std::string& path)
    {
        session.Wait(1);
        desk.RunFrames(2);
        if (isTouch)
            return desk.Tap(path);
        // The view leans after the cursor, so aim again once it has settled.
        desk.MoveTo(desk.Locate(path));
        session.Wait(1);
        desk.Click(path);
    }

    // Aims at the centre of the collider, moved into world space, since an entity's own position
    // need not lie in the middle of its shape.
    void Use(const std::string& name)
    {
        Engine::Entity& thing = *Handle(world.FindByName(name));
        const Vec3 middle = thing.Global().Apply(thing.Get<Engine::Collider>().Centre());
        desk.RunFrames(2);
        session.Play(session.trainee.WalkTo(middle, 1.8f));
        session.Play(session.trainee.LookAt(middle));
        if (isTouch)
        {
            desk.Touch(0, kMiddle);
            desk.Lift(0);
        }
        else
        {
            desk.Do("click --delay 0 1");
        }
    }

    // Gives the straight distance between start and end, so walking in a circle would count for
    // little.
    float MetresWalkedIn(double seconds)
    {
        const Vec3 from = session.trainee.Feet();
        if (isTouch)
        {
            const auto& stick = *Handle(world.Single<Engine::TouchStick>());
            desk.Touch(0, stick.Centre());
            // Window y grows downwards, so taking the radius off pushes the same finger from the
            // centre to the stick's top edge: full speed ahead.
            desk.Touch(0, stick.Centre() - Vec2(0, stick.Radius()));
        }
        else
        {
            desk.Do("keydown w");
        }
        // The condition stays false, so the world runs for the full time and the result says
        // nothing worth keeping.
        std::ignore = world.StepUntil([] { return false; }, seconds);
        isTouch ? desk.Lift(0) : desk.Do("keyup w");
        return glm::distance(from, session.trainee.Feet());
    }

    // Members are built in this order and each later one uses an earlier one, so keep the order.
    const bool isTouch = GetParam();
    Session session{{.seed = 7, .forceTouch = isTouch}};
    Engine::World& world = session.GetWorld();
    View::Window window{world, {.width = 2 * int(kMiddle.x), .height = 2 * int(kMiddle.y)}};
    View::Desk desk{world, window};
};

TEST_P(RoadInAWindow, LeadsFromTheTypedLoginToTheScores)
{
    App::WaitForScene(session.game, App::kLoginLoaderScene);
    // The keys stand in for a touch screen's own keyboard.
    Press("Login/username");
    desk.Type("Sam");
    isTouch ? Press("Login/password") : desk.Do("key Tab");
    desk.Type("demo");
    isTouch ? Press("Login/confirm") : desk.Do("key Return");

    App::WaitForScene(session.game, App::kTutorialScene);
    desk.RunFrames(2);
    isTouch ? Press("MenuButton/menu") : desk.Do("key Escape");
    Press("Menu/toLobby");

    App::WaitForScene(session.game, App::kLobbyScene);
    Use("BackDoor");
    session.Wait(2);
    ASSERT_TRUE(world.Find<Area::BackDoor>()->IsOpen());
    session.Play(session.trainee.WalkTo(world.FindByName("OutsideZone")->Position()));
    session.Play(session.trainee.LookAt(world.FindByName("InsideZone")->Position()));
    EXPECT_GT(MetresWalkedIn(2), 2);

    Use("Tv");
    Press("Tv/intro/stop");
    Press("Tv/menu/start");
    ASSERT_TRUE(session.RunUntil([&] { return world.Find<Area::PreloaderDoor>()->CanOpen(); }, 20));
    session.Wait(2);
    Use("LessonDoor");

    App::WaitForScene(session.game, App::kLevelScene);
    desk.RunFrames(1);
    session.Play(session.trainee.Address(session.Guest(0)));
    Press("Dialog/options/" + std::to_string(session.trainee.FindOption("GroetPassend").value()));
    EXPECT_FALSE(session.trainee.IsChoosing());
    const Round round = session.PlayRound(Manner::model);
    ASSERT_TRUE(round.ended);
    session.Wait(1);
    Use("StaffExit");

    App::WaitForScene(session.game, App::kLobbyScene);
    Use("Tv");
    // Next is pressed once per guest line, so with three lines the third press brings the coach
    // and the fourth the menu.
    for (const auto& line : round.result.GuestFeedback.value())
    {
        EXPECT_EQ(Widget("Tv/feedback/guest/line").GetText(), line.Feedback);
        Press("Tv/feedback/next");
    }
    EXPECT_TRUE(Widget("Tv/feedback/coach").IsShown());
    Press("Tv/feedback/next");
    EXPECT_TRUE(Widget("Tv/menu").IsShown());
    EXPECT_EQ(Widget("Tv/menu/tabs/0/star").State(), round.Passed() ? "passed" : "failed");
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndByTouch, RoadInAWindow, testing::Bool());

} // namespace
} // namespace Playtest
