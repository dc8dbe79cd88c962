/*
 * Drives the developer overlay, the guidance lines, the timeline rig and some small scene
 * components through simulated time and checks what they show, move or log. The tests on
 * WithAGuest run the app up to a lesson with a guest in it, then press keys or add components to
 * that guest. The SceneHelpers tests do without the app: they build a bare World, add the
 * component under test and step it. The waits are limits in simulated seconds.
 */
#include "app/developer/NpcStateLogger.h"
#include "app/developer/SceneHelpers.h"
#include "app/developer/TestRigs.h"
#include "app/tests/ShellFixture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "game/guests/Npc.h"
#include "game/guests/aids/GuidanceLines.h"
#include "game/guests/walking/AgentController.h"
#include "game/guests/walking/NpcGuidance.h"

namespace Helpers
{
namespace
{

using namespace Engine;
using AgentState = Guest::AgentController::AgentState;

class WithAGuest : public App::ShellFixture
{
protected:
    // Returns the first guest the tracker lists. It throws when none comes, because a fatal test
    // assertion cannot leave a function that returns a value.
    Guest::Npc& StartIn(const std::string& modus)
    {
        // The modus has to be in the build settings before Start, which brings the app up with
        // them.
        build.DefaultModus = modus;
        Start();
        App::EnterLesson(*game, "module1level1");
        if (!World().StepUntil([&] { return !Tracker().TrackedNpc.empty(); }, 60))
            throw Base::InvalidOperationError("No guest came.");
        // The wait ends in the very step that lists the guest, so the world gets one more before a
        // test touches it.
        World().Step();
        return *Tracker().TrackedNpc.begin()->first;
    }
    NpcStateLogger::Tracker& Tracker() { return World().Get<NpcStateLogger::Tracker>(); }
};

// The same two keys that work under "Development" in the next test must do nothing here: no window
// opens and time keeps its scale of 1.
TEST_F(WithAGuest, TheOverlaysKeysAreForDevelopersOnly)
{
    StartIn("Standalone");
    Press(Key::L);
    Press(Key::T);
    EXPECT_FALSE(Shows("DeveloperWindow/window"));
    EXPECT_EQ(World().GetTime().Scale(), 1);
}

TEST_F(WithAGuest, TheOverlayFollowsTheGuestAndIsStillShownInTheNextRound)
{
    const Guest::Npc& guest = StartIn("Development");
    Press(Key::L);
    EXPECT_EQ(TextOf("DeveloperWindow/window"), guest.Name() + " (" + std::to_string(guest.Id()) + ")");
    // A copy, not a reference, so that the rows of this moment can be compared with those shown 10
    // seconds later.
    const std::vector<std::string> rows = Find("DeveloperWindow/window")->Data().options;
    EXPECT_THAT(rows, testing::Contains("InConversation\tFalse"));
    World().StepFor(10);
    EXPECT_NE(Find("DeveloperWindow/window")->Data().options, rows);

    // The key toggles: the first press doubles the time scale, the second brings it back to 1.
    for (const float scale : {2.0f, 1.0f})
    {
        Press(Key::T);
        EXPECT_EQ(World().GetTime().Scale(), scale);
    }

    // Going to the lobby must drop both the tracked guests and the logger. In the next lesson the
    // window has to come back without another press of L, so the choice to show it must outlive
    // the logger.
    App::EnterLobby(*game);
    EXPECT_TRUE(Tracker().TrackedNpc.empty());
    EXPECT_FALSE(World().Find<NpcStateLogger>());
    App::EnterLesson(*game, "module1level1");
    EXPECT_TRUE(World().StepUntil([&] { return Shows("DeveloperWindow/window"); }, 60));
}

TEST_F(WithAGuest, ARegisteredGuestsGuidanceLinesFollowTheKKeyAndTheSecondOnlyWhileItBrowses)
{
    Guest::Npc& guest = StartIn("Standalone");
    Guest::GuidanceLines::Register(guest);
    const auto shows = [&guest](const char* line) {
        return guest.NpcTransform().Child(line).Get<LineRenderer>().IsEnabled();
    };
    // The second line is tied to this target type, so the test waits for the type to change in
    // both directions rather than for a fixed time.
    const auto browses = [&guest] { return guest.Guidance().CurrentTargetType() == Guest::TargetType::Wander; };
    World().Step();
    EXPECT_FALSE(shows("lineDebug_main"));

    Press(Key::K);
    ASSERT_TRUE(World().StepUntil(browses, 60));
    World().Step();
    EXPECT_TRUE(shows("lineDebug_main"));
    EXPECT_TRUE(shows("lineDebug_sub"));
    ASSERT_TRUE(World().StepUntil([&] { return !browses(); }, 120));
    // The target type may have changed late in the last step. One more step lets the line catch up
    // before it is checked.
    World().Step();
    EXPECT_FALSE(shows("lineDebug_sub"));

    Press(Key::K);
    EXPECT_FALSE(shows("lineDebug_main"));
}

TEST_F(WithAGuest, ATimelinePlaysOnceTheWalkerStandsAndThenItWalksOn)
{
    Guest::Npc& guest = StartIn("Standalone");
    Guest::AgentController& agent = guest.AgentController();
    // With its own decisions stopped, the guest walks just where the test sends it.
    guest.StopAI();
    World().StepFor(2);
    ASSERT_TRUE(agent.NewTarget(guest.PlayerTransform(), nullptr, true));
    World().StepFor(1);
    // The guest must be walking when the clip is asked for. If it stood already, the test would
    // not show that the clip waits.
    ASSERT_TRUE(agent.IsMoving());

    std::vector<float> progress;
    int cues = 0;
    // The check inside the callback covers each call, so a walk that overlaps the clip at any
    // point fails the test.
    const auto sway = [&](Entity&, float share) {
        EXPECT_FALSE(agent.IsMoving());
        progress.push_back(share);
    };
    auto& runner = guest.GetEntity().Add<TimelineTestRunner>();
    runner.agentController = agent;
    runner.timelinePlayer = guest.GetEntity().Add<TimelinePlayer>();
    runner.timelineClip =
        std::make_shared<Timeline>(Timeline{{{0.5f, 1, sway}, {0, 0, [&](Entity&, float) { ++cues; }}}});
    runner.TryPlayClip();
    // The cue is awaited first, since it proves that the clip has begun. Waiting for the Normal
    // state alone could end before the clip ever started.
    ASSERT_TRUE(Await([&] { return cues > 0; }));
    ASSERT_TRUE(Await([&] { return agent.State() == AgentState::Normal; }));

    EXPECT_EQ(cues, 1);
    // The shares must rise without a step back and end at exactly 1, over about 60 calls.
    ASSERT_NEAR(static_cast<double>(progress.size()), 60, 2);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    EXPECT_FALSE(runner.timelinePlayer->IsPlaying());
}

TEST(Overlay, TimersHaveAtMostOneDecimal)
{
    // 0.04 rounds to nothing and gives an empty text, 0.5 loses its leading zero, and 1.96 rounds
    // to 2 without a trailing ".0". 12.25 is exact in binary and so a true tie, which must go up
    // to 12.3.
    const std::pair<float, const char*> cases[] = {{0, ""}, {0.04f, ""}, {0.5f, ".5"}, {1.96f, "2"}, {12.25f, "12.3"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(InTenths(number), text);
}

TEST(SceneHelpers, ATextureIsSwappedOnlyWhenThereIsExactlyOneChoice)
{
    const auto english = std::make_shared<const Image>(), other = std::make_shared<const Image>();
    using enum Locales;
    // The locale is en_US. An exact match beats All, and All serves when the exact one is lacking.
    // No match, two equal matches, or a material name not found in "ExitSign" must leave the
    // texture empty and log one failure.
    const struct
    {
        const char* material;
        std::vector<TextureData> textures;
        std::shared_ptr<const Image> shown;
    } cases[] = {{"Sign", {{other, All}, {english, en_US}}, english},
                 {"Sign", {{english, nl_NL}, {other, All}}, other},
                 {"Sign", {{other, nl_NL}}, nullptr},
                 {"Sign", {{english, en_US}, {other, en_US}}, nullptr},
                 {"Poster", {{other, All}}, nullptr}};
    for (const auto& c : cases)
    {
        World world;
        int errors = 0;
        const auto onLog =
            world.GetLog().Written.Subscribe([&](const LogEntry& entry) { errors += entry.IsFailure(); });
        world.Get<StageFramework::TrainingGlobals>().CurrentLocale.Locale = "en_US";
        auto& renderer = world.Create("Board").Add<MeshRenderer>(MeshOf(Cone(1, 1), {.name = "ExitSign"}));
        renderer.GetEntity().Add<LocaleTextureSwapper>(c.material, c.textures);
        world.Step();
        // The reference points into the array, so the difference prints the index of the failing
        // row.
        EXPECT_EQ(renderer.MaterialOf(renderer.GetMesh()->surfaces[0]).albedo, c.shown) << &c - cases;
        EXPECT_EQ(errors, c.shown ? 0 : 1) << &c - cases;
    }
}

TEST(SceneHelpers, ThingsFaceTheirTargetAndLayoutAidsGo)
{
    World world;
    Entity& target = world.Create("Target", {{3, 0, 0}});
    using enum SimpleLookAt::UpdateMode;
    // The target lies along x from the sign, so facing it means a forward vector with x near 1,
    // whichever phase does the turning.
    for (const auto mode : {Update, LateUpdate, PhysicsStep})
    {
        const Entity& sign = world.Create("Sign").Add<SimpleLookAt>(target, mode).GetEntity();
        world.StepFor(0.1);
        EXPECT_NEAR(sign.Forward().x, 1, 1e-5);
    }

    const auto aid = [&](bool isActive, bool destroy) -> Handle<Entity> {
        return world.Spawn("Aid", [&](Entity& entity) {
            auto& hider = entity.Add<HideOnPlay>();
            hider.IsActive = isActive;
            hider.DestroyOnPlay = destroy;
        });
    };
    // An inactive aid is left alone even with DestroyOnPlay set; an active one is hidden, or
    // destroyed if that flag is set. The handle to a destroyed entity tests as false.
    const Handle kept = aid(false, true), hidden = aid(true, false), destroyed = aid(true, true);
    world.Step();
    EXPECT_TRUE(kept->IsActive());
    EXPECT_FALSE(hidden->IsActive());
    EXPECT_FALSE(destroyed);
}

TEST(SceneHelpers, TheTestRigsJoystickDrivesTheCubeOrThePlayer)
{
    World world;
    world.Get<StageFramework::NavigatorState>().IsInitializerLoaded = true;
    Entity &player = world.Create("Player"), &cube = world.Create("Cube"), &mouseRig = world.Create("Mouse");
    auto& stick = world.Create("Stick").Add<TouchStick>();
    auto& drive = stick.GetEntity().Add<StickDrive>(stick);
    // Both axes start out on the player, so the cube can move only if the rig redirects them.
    drive.horizontalTarget = drive.verticalTarget = player;
    auto& rig = world.Create("Rig").Add<PlayerTesting>(PlayerTesting::Parts{mouseRig, drive, cube, world.Create("Ui")});

    rig.SetMoveCube(true);
    // Half a radius along both axes of the stick. The cube must move towards positive x and
    // positive z, and the smaller of the two is checked to cover both.
    world.Get<Input>().TouchAt(0, stick.Centre() + Vec2(0.5f, -0.5f) * stick.Radius());
    world.StepFor(0.5);
    EXPECT_FALSE(mouseRig.IsActive());
    EXPECT_GT(std::min(cube.Position().x, cube.Position().z), 0.2f);
    EXPECT_EQ(player.Position(), Vec3(0));

    const Vec3 left = cube.Position();
    // The touch is still held, so switching the target alone must stop the cube and set the player
    // moving.
    rig.SetMoveCube(false);
    world.StepFor(0.5);
    EXPECT_EQ(cube.Position(), left);
    EXPECT_GT(player.Position().z, 0.2f);
}

} // namespace
} // namespace Helpers
