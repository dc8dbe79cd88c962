/*
 * Tests the small helpers of the stage code: angles, the closest entity, weeks and names,
 * shuffling, the kind of device, entities that outlive their scene, game events and loggers. Tests
 * that need entities build a World of their own, so none of its state carries over to the next
 * test. They step it by hand where physics, scene loads or destruction must take effect.
 */
#include "base/Errors.h"
#include "base/Files.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "stage/helpers/CustomMath.h"
#include "stage/helpers/DontDestroy.h"
#include "stage/helpers/Utilities.h"
#include "stage/logging/Loggers.h"
#include "stage/platform/PlatformInfo.h"
#include "stage/wiring/GameEvents.h"
#include "stage/wiring/Variables.h"

#include <gmock/gmock.h>

namespace StageFramework
{
namespace
{

using Engine::kForward;
using Engine::kRight;
using Engine::kUp;
using testing::AllOf;
using testing::MatchesRegex;

TEST(CustomMath, AnglesAreSeenFromTheTop)
{
    using namespace CustomMath;
    // Angles grow clockwise as seen from above, and height is ignored. From {1, 0, 1} to {1, 5, 2}
    // the rise of 5 is dropped and +z remains, which is forward, a quarter turn to the left of
    // kRight: -90. Straight up leaves no direction at all and gives 180, as forward does. Spring
    // overshoots: between 1 and 3 it is at 3.1021 for 0.5, and settles on 3 for a value as large
    // as 7.
    const std::pair<float, float> cases[] = {
        {GetTopAngleViaDirection(kForward), 180},
        {GetTopAngleViaDirection(kRight + kUp), 270},
        {GetTopAngleViaDirection(-kRight), 90},
        {GetTopAngleViaDirection(kUp), 180},
        {GetTopAngleBetweenTwoDirections(kForward, kRight), 90},
        {GetTopAngleBetweenTwoDirections(kRight, kForward), -90},
        {GetTopAngleBetweenTwoDirections(kForward, -kForward), 180},
        {GetTopAngleBetweenTwoPointsRelative({1, 0, 1}, kRight, {1, 5, 2}), -90},
        {GetTopLookAngleDifference({1, 0, 1}, {3, 0, 1}, true), 90},
        {GetTopLookAngleDifference({1, 0, 1}, {3, 0, 1}, false), -90},
        {SignedAngle(kForward, -kForward, false), 180},
        {SignedAngle(kForward + kUp, -kRight, true), -90},
        {Spring(kRight, 3.0f * kRight, 0.5f).x, 3.1021f},
        {Spring(kRight, 3.0f * kRight, 7).x, 3},
    };
    // The row's distance from the start of the array is its index, so a failure names its case,
    // counted from 0.
    for (const auto& c : cases)
        EXPECT_NEAR(c.first, c.second, 0.01) << "case " << &c - cases;
}

TEST(CustomMath, OfTwoThatAreEquallyNearTheLaterIsTheClosest)
{
    // left and right are both 1 away from the origin, far is 5 away. The later of the equal two
    // must win, so the comparison has to accept an equal distance: a strict one would swap the
    // first two results.
    Engine::World world;
    Engine::Entity* const far = &world.Create("far", {{0, 0, 5}});
    Engine::Entity* const left = &world.Create("left", {{-1, 0, 0}});
    Engine::Entity* const right = &world.Create("right", {{1, 0, 0}});
    using CustomMath::Finder::GetTransformClosest;
    EXPECT_EQ(GetTransformClosest(std::array{far, left, right}, {}), right);
    EXPECT_EQ(GetTransformClosest(std::array{right, left, far}, {}), left);
    EXPECT_EQ(GetTransformClosest(std::array{far}, {}), far);
    EXPECT_EQ(GetTransformClosest({}, {}), nullptr);
}

TEST(Utilities, WeeksNamesAndCultures)
{
    // Turns days since 1970 into microseconds, 86,400,000,000 to the day.
    const auto weekOf = [](std::int64_t unixDays) { return Utilities::GetWeekOfYear({unixDays * 86'400'000'000}); };
    // Weeks follow ISO 8601, where a week belongs to the year that holds its Thursday. 1 January
    // 2021 was a Friday, so it is still in week 53 of 2020. 31 December 2024 was a Tuesday whose
    // Thursday is 2 January 2025, hence week 1.
    EXPECT_EQ(weekOf(18628), 53) << "1 January 2021";
    EXPECT_EQ(weekOf(18631), 1) << "4 January 2021";
    EXPECT_EQ(weekOf(20088), 1) << "31 December 2024";

    // An empty part must leave neither a double space nor a leading one.
    EXPECT_EQ(Utilities::BuildFullName("Ann", "", "Berg"), "Ann Berg");
    EXPECT_EQ(Utilities::BuildFullName("", "van", "Berg"), "van Berg");

    EXPECT_TRUE(Utilities::IsRightToLeft("ar_SA") && !Utilities::IsRightToLeft("en_US"));
    EXPECT_EQ(Utilities::GetCultureInfo("ar_SA").InNativeDigits(12), "١٢");
    // An unknown culture is refused, not replaced by a default.
    EXPECT_THROW(static_cast<void>(Utilities::GetCultureInfo("xx_YY")), Base::InvalidArgumentError);
}

TEST(Utilities, AShuffleGivesEveryOrderAlike)
{
    // Three letters have 6 orders, so 6000 shuffles give about 1000 of each, with a standard
    // deviation near 29; the limits lie some three deviations away. A shuffle that swapped every
    // letter with any of the three would spread 27 equal paths over 6 orders, giving some 889 and
    // others 1111, both outside the limits. The fixed seed makes the counts repeatable.
    Engine::Random random(1);
    std::map<std::string, int> counts;
    for (int i = 0; i < 6000; ++i)
    {
        std::string letters = "abc";
        Utilities::Shuffle(letters, random);
        ++counts[letters];
    }
    EXPECT_THAT(counts, AllOf(testing::SizeIs(6),
                              testing::Each(testing::Pair(testing::_, AllOf(testing::Gt(910), testing::Lt(1090))))));
}

TEST(PlatformInfo, TheKindOfDeviceFollowsFromHeadsetAndDiagonal)
{
    const struct
    {
        DeviceTraits device;
        float dotsPerInch;
        PlatformType expected;
    } cases[] = {{{.supportsTouch = true}, 100, PlatformType::Desktop},
                 {{.isHandheld = true}, 200, PlatformType::Phone},
                 {{.isHandheld = true}, 197, PlatformType::Tablet},
                 {{.isHandheld = true}, 0, PlatformType::Tablet},
                 {{.vrDeviceName = "daydream"}, 100, PlatformType::OpenVR},
                 {{.vrDeviceName = "OpenVR"}, 100, PlatformType::Desktop}};
    for (const auto& c : cases)
    {
        Engine::World world;
        world.Get<DeviceTraits>() = c.device;
        // The diagonal of 1200 by 500 is 1300 pixels. At 200 dots per inch that is 6.5 inches, a
        // phone, and at 197 it is 6.6, already a tablet. A density of 0 gives no usable size and
        // counts as a tablet.
        world.Get<Engine::Display>().size = {1200, 500};
        world.Get<Engine::Display>().dotsPerInch = c.dotsPerInch;
        EXPECT_EQ(PlatformInfo::GetCurrentPlatformType(world), c.expected) << c.dotsPerInch;
        // No step runs before the check, so the enabler must decide while it is being added.
        const auto& phoneOnly = world.Create("Pad").Add<PlatformDependentEnabler>(std::vector{PlatformType::Phone});
        EXPECT_EQ(phoneOnly.GetEntity().IsActive(), c.expected == PlatformType::Phone);
    }
}

TEST(DontDestroy, LeavesWhenItsSceneComesBackAfterAnother)
{
    Engine::World world;
    auto& scenes = world.Get<Engine::Scenes>();
    scenes.Define("Start", [](Engine::World& within) { within.Create("Keeper").Add<DontDestroy>(); });
    scenes.Define("Other", [](Engine::World&) {});
    // The second "Start" makes a new keeper beside the old one, as no other scene came between.
    // "Other" leaves both alone. When "Start" then returns, both old ones go and the new one
    // remains.
    const std::pair<const char*, std::size_t> steps[] = {{"Start", 1}, {"Start", 2}, {"Other", 2}, {"Start", 1}};
    for (const auto& [scene, keepers] : steps)
    {
        scenes.Load(scene);
        world.StepFor(0.1);
        EXPECT_EQ(world.FindAll<DontDestroy>().size(), keepers) << scene;
    }
}

TEST(GameEvents, ListenersRunLatestFirstWhateverTheyDoMeanwhile)
{
    GameEvent event;
    Engine::World world;
    std::string heard;
    const auto listener = [&](char letter) -> GameEventListener& {
        return world.Create("Listener").Add<GameEventListener>().Respond(event, [&heard, letter] { heard += letter; });
    };
    const auto raise = [&] {
        heard.clear();
        event.Raise();
        return heard;
    };
    auto &a = listener('a'), &b = listener('b'), &c = listener('c');
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(raise(), "cba") << "back before the raise, it has kept its turn";

    c.Respond(event, [&] {
        heard += 'C';
        if (b.IsEnabled())
        {
            b.SetEnabled(false);
            event.Raise();
        }
    });
    // The newest response runs first. c adds 'C', turns b off and raises again; that inner raise
    // gives "Cca", without b. The outer one then goes on with 'c' and 'a', which makes "C" + "Cca"
    // + "ca".
    EXPECT_EQ(raise(), "CCcaca");

    c.GetEntity().Destroy();
    // The step lets the destruction go through, so that c is gone before the next raise.
    world.Step();
    b.SetEnabled(true);
    EXPECT_EQ(raise(), "ba");
}

TEST(GameEvents, ATriggerAnswersOnlyToItsTag)
{
    GameEvent entered;
    IntVariable visits;
    const IntReference shown(visits);
    Engine::World world;
    Engine::Entity& mat = world.Create("Mat");
    mat.Add<Engine::BoxCollider>().SetTrigger(true);
    mat.Add<Area::TagColliderEventTrigger>("Player", &entered, nullptr);
    mat.Add<GameEventListener>().Respond(entered, [&] { visits.ApplyChange(1); });
    // Both walkers stand on the mat, yet the count must be 1: tags are compared with their case,
    // and staying there for two seconds raises nothing more.
    for (const char* tag : {"player", "Player"})
    {
        Engine::Entity& walker = world.Create("Walker");
        walker.SetTag(tag);
        walker.Add<Engine::SphereCollider>(0.2f);
        walker.Add<Engine::RigidBody>();
    }
    world.StepFor(2);
    EXPECT_EQ(shown.Value(), 1);
}

TEST(Loggers, EachWritesItsOwnLine)
{
    Engine::Log log;
    std::vector<Engine::LogEntry> entries;
    const auto note = [&](const Engine::LogEntry& entry) { entries.push_back(entry); };
    const Base::Subscription onLog = log.Written.Subscribe(note);
    // The process id keeps test runs that go on at the same time out of each other's file.
    const auto file = std::make_shared<FileLogger>("kestrow-" + std::to_string(getpid()));

    DovLogger(file, true, note).LogFatal("lost", "io");
    DovLogger(nullptr, false, note).LogFatal("unheard", "io");
    DebugLogLogger(log).LogInfo("found", "Kestrow Engine");
    DebugLogLogger(log).LogInfo("unheard", "io");

    // Four calls give two entries: the DovLogger made with false passes nothing on, and the
    // DebugLogLogger leaves out the message from "io".
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, Engine::LogLevel::Error);
    EXPECT_THAT(entries[0].text, MatchesRegex(R"(io: lost \(.+\))"));
    EXPECT_THAT(entries[1].text, MatchesRegex(R"(..:..:..\.... - info     - Kestrow Engine   - found)"));
    EXPECT_THAT(*Base::ReadFile(file->Path()), MatchesRegex("..:..:..\\.... fatal lost - io  \n"));
    std::remove(file->Path().c_str());
    // A name that would lead out of the log folder is refused on construction.
    EXPECT_THROW(FileLogger("../escape"), Base::Error);
}

} // namespace
} // namespace StageFramework
