/*
 * Builds small rooms from script text and bakes them, to hold two promises. Navigation must refuse
 * a marker that cannot be got to, with an error that begins with the script line to blame. Baked
 * light must weaken with distance, take on the colour of a wall it bounces off, and stay on its
 * own side of a wall.
 */
#include "tools/bake/kit/Workshop.h"
#include "tools/bake/places/Layout.h"
#include "tools/bake/places/light/LightBaker.h"

#include <gmock/gmock.h>

namespace Bake::Places
{
namespace
{

Kit::Assembly Build(const std::string& text)
{
    Kit::Workshop workshop({"solid", "lamp", "sky"});
    workshop.Read("shape Room\n" + text, "room.shape");
    return workshop.Build("Room");
}

TEST(Layout, TheBakeStopsAtWhatCannotBeReached)
{
    // A wall at x=2 cuts off the room's right-hand end.
    const std::string room = "  solid -5,-1,-5 5,0,5\n  solid 2,0,-5 2.2,3,5\n  marker Door standing=1\n";
    // The axe passes although it hangs 0.3 beyond the wall, where a target at x=3.5 fails. The
    // till at x=1.9 is on the near side, yet only 0.1 from the wall.
    for (const std::string fine : {"marker Till standing=1 at=1,0,0", "marker Axe target=Axe at=2.5,2.4,0"})
        EXPECT_NO_THROW((void)BakeNavigation(Build(room + "  " + fine))) << fine;
    for (const std::string lost :
         {"marker Till standing=1 at=1.9,0,0", "marker Till standing=1 at=4,0,0", "marker Till target=Axe at=3.5,1,0"})
        EXPECT_THAT([&] { (void)BakeNavigation(Build(room + "  " + lost)); },
                    testing::ThrowsMessage<Kit::ScriptError>(testing::StartsWith("room.shape:5: \"Till\" at x=")))
            << lost;

    // What a shape places is traced to the line that placed the shape.
    EXPECT_THAT([&] { (void)BakeNavigation(Build(room + "  Post at=4,0,0\nshape Post\n  marker Till standing=1\n")); },
                testing::ThrowsMessage<Kit::ScriptError>(
                    testing::StartsWith("room.shape:7, in Post at room.shape:5: \"Till\" at x=4.00")));
}

TEST(BakedLight, FallsOffBouncesAndDoesNotLeakUnderWalls)
{
    Kit::Assembly room = Build(R"(
  panel 8,4 turn=90,0,0 density=10
  group density=4
    box 0.95,-1,-3 1.1,30,3        // hides all of the floor beyond it
    box -3.5,1,-0.5 -2.5,1.1,0.5   // a shelf
    box -4.2,0,-2 -4,3,2 colour=#ff0000
  lamp 4 at=-1,2,0 size=0.01
)");
    LightBaker baker(room.parts, Lighting::Of(room), {});
    const Engine::Pixels map = baker.MakeLightMap(baker.TraceBounces([](size_t, size_t) {}), {});
    const Tracer floor({room.parts.data()});
    // The hit is used unchecked, so x must lie over the traced part.
    const auto lightAt = [&](float x) {
        return vec3(Kit::ColourAt(map, floor.Trace({x, 1, 0}, {0, -1, 0})->Blend(&Kit::Corner::lightUv))) * kLightScale;
    };

    // Right below the lamp, 4 / 2² gives 1. At x=-2.5 the distance is 2.5, and 4 / 2.5² times a
    // slant of 2 / 2.5 gives 0.51 before any bounces.
    EXPECT_NEAR(lightAt(-1).g, 1, 0.15f);
    EXPECT_LT(lightAt(-2.5f).g, lightAt(-1).g * 0.6f);
    // These two points lie 0.02 in front of the wall and 0.03 behind it.
    EXPECT_GT(lightAt(0.93f).g, 0.15f) << "no dark seam at the wall's foot";
    EXPECT_LT(lightAt(1.13f).g, 0.01f) << "no leak";
    EXPECT_GT(lightAt(-3.8f).r, lightAt(-3.8f).g * 1.15f) << "the red wall lights the shelf's shadow";
}

} // namespace
} // namespace Bake::Places
