/*
 * Checks the baked places as a player would meet them: each test builds a place in a fresh world
 * and asks its physics where a body can walk and what a ray hits. `Explore` floods the floor in
 * cells of 0.2 metres, and most of the tests compare the cells it reached with markers that were
 * baked into the place. Doors stand as they were built unless a test turns them first, so opening
 * them has to come before the walk.
 */
#include "base/Errors.h"
#include "engine/assets/BakedBundles.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/place/Place.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

#include <set>

namespace Engine
{
namespace
{

// The trainee's build and reach.
constexpr float kRadius = 0.3f, kEyeHeight = 1.65f, kReach = 4, kMostPitch = 30;
/// Two people who pass each other, as one body.
constexpr float kTwoAbreastRadius = 0.55f;

Entity& Build(World& world, const std::string& bundle, const std::string& name)
{
    LoadBakedBundle(world, "scene_bundles/" + bundle);
    return BuildPlace(world, "scene_bundles/" + bundle, name);
}

using Cell = std::pair<int, int>;
constexpr float kCellMetres = 0.2f;

Vec3 MiddleOf(Cell cell)
{
    return Vec3(cell.first, 0, cell.second) * kCellMetres;
}

Cell CellOf(Vec3 position)
{
    return {std::lround(position.x / kCellMetres), std::lround(position.z / kCellMetres)};
}

/// Walks everywhere that can be walked to. Every step must be over a floor, and every bump must let go again.
std::set<Cell> Explore(World& world, const Entity& start, float radius = kRadius)
{
    Entity& trainee = world.Create("Trainee");
    auto& body = trainee.Add<CharacterController>(radius, 1.8f);
    std::vector<Cell> open{CellOf(start.Position())};
    std::set<Cell> reached{open[0]};
    // Stops at the first failure. Beyond a gap in the walls the cells would never run out, and
    // each would report the same fault again.
    while (!open.empty() && !testing::Test::HasFailure())
    {
        const Cell from = open.back();
        open.pop_back();
        // From one metre up, the ray reaches 0.1 metres below height 0, so a floor that is
        // slightly sunk still counts.
        EXPECT_TRUE(world.Get<Physics>().CastRay({MiddleOf(from) + kUp, -kUp}, 1.1f, MaskOf(kFloorLayer)))
            << "off the world at " << MiddleOf(from).x << ", " << MiddleOf(from).z;
        for (const Cell& step : {Cell(1, 0), Cell(-1, 0), Cell(0, 1), Cell(0, -1)})
        {
            const Cell to(from.first + step.first, from.second + step.second);
            if (reached.contains(to))
                continue;
            // Each try starts from the middle of the cell, as the one before has left the body
            // somewhere else.
            trainee.SetPosition(MiddleOf(from));
            body.Move(MiddleOf(step));
            // Only a full step counts. A body that was stopped short or slid aside has not reached
            // the cell, but the cell stays open to a try from another neighbour.
            if (glm::distance(trainee.Position(), MiddleOf(to)) < 0.01f)
            {
                reached.insert(to);
                open.push_back(to);
                continue;
            }
            // The way is blocked, so lean on the obstacle with a double step and then walk
            // straight back. A body pushed 0.3 metres away must return to within 0.26; the fixed
            // 0.05 lets shifts below about 0.17 metres pass even if nothing moves back.
            body.Move(MiddleOf(step) * 2.0f);
            const Vec3 pushed = trainee.Position();
            body.Move(MiddleOf(from) - pushed);
            EXPECT_LT(glm::distance(trainee.Position(), MiddleOf(from)),
                      glm::distance(pushed, MiddleOf(from)) * 0.7f + 0.05f)
                << "wedged at " << pushed.x << ", " << pushed.z;
        }
    }
    // The body stays in the world, so it is switched off to keep it out of the way of what a test
    // does there next, such as casting rays.
    trainee.SetActive(false);
    return reached;
}

TEST(BakedPlaces, TheTraineeReachesEverySpotAndNeitherLeavesTheWorldNorGetsWedged)
{
    const struct
    {
        const char *bundle, *name, *start;
    } places[] = {{"store", "Store", "TraineeStart"}, {"backstage", "Backstage", "ArrivalSpot"}};
    for (const auto& p : places)
    {
        World world;
        const Entity& place = Build(world, p.bundle, p.name);
        // Opens every door by the angle in its own marker, since rooms behind closed doors could
        // not be reached.
        for (Entity* door : MarkersWith(place, "openYaw"))
            door->SetLocalRotation(AxisAngle(kUp, NumbersOf(*door, "openYaw").x));
        const std::set<Cell> reached = Explore(world, place.Child(p.start));
        // A marker counts as reached if the body could stand in the cell that its position rounds
        // to.
        for (const Entity* spot : MarkersWith(place, "standing"))
            EXPECT_TRUE(reached.contains(CellOf(spot->Position()))) << spot->Name();
    }
}

TEST(BakedPlaces, TwoPeopleSideBySideGetToEveryDepartment)
{
    World world;
    const Entity& shop = Build(world, "store", "Store");
    // The wider body has to fit all the way, so a single narrow aisle on the only route to a zone
    // makes this fail.
    const std::set<Cell> reached = Explore(world, shop.Child("TraineeStart"), kTwoAbreastRadius);
    for (const Entity* zone : MarkersWith(shop, "zone"))
        EXPECT_TRUE(reached.contains(CellOf(zone->Position()))) << zone->Name();
}

TEST(BakedPlaces, ClosedDoorsKeepTheTraineeInTheAlley)
{
    World world;
    const Entity& place = Build(world, "backstage", "Backstage");
    // The doors are left as built. An early end of the walk cannot pass for success, because
    // `Explore` ends early only after a failure.
    EXPECT_FALSE(Explore(world, place.Child("ArrivalSpot")).contains(CellOf(place.Child("ReturnSpot").Position())));
}

TEST(BakedPlaces, GuestsComeAndGoOutOfSightOfTheShop)
{
    // A guest's build, and how far short of a spot it stops.
    constexpr float kGuestRadius = 0.25f, kGuestHeight = 1.8f, kStopsShort = 0.5f;
    World world;
    Entity& shop = Build(world, "store", "Store");
    // Open doors give the longest views out of the shop.
    for (Entity* door : MarkersWith(shop, "openYaw"))
        door->SetLocalRotation(AxisAngle(kUp, NumbersOf(*door, "openYaw").x));
    std::set<const Entity*> glass;
    for (const Entity* solid : MarkersWith(shop, "glass"))
        glass.insert(solid);

    // The trainee bounces back from the doorway, and stays in the shop beyond it. Eyes 0.4 m apart are enough: a step
    // that long inside the shop moves a line of sight by a few centimetres where it passes a porch.
    const Transform doorway = shop.Child("DoorWayBounceCollider").Global();
    std::vector<Vec3> eyes;
    Vec3 least(1e9f), most(-1e9f);
    for (const Cell& cell : Explore(world, shop.Child("TraineeStart")))
        if (doorway.Undo(MiddleOf(cell)).z > kRadius)
        {
            // Every second cell each way gives eyes 0.4 metres apart, a quarter of the work. The
            // bounds below still take in all cells, widened by the body's radius.
            if (cell.first % 2 == 0 && cell.second % 2 == 0)
                eyes.push_back(MiddleOf(cell) + kUp * kEyeHeight);
            least = glm::min(least, MiddleOf(cell) - kRadius);
            most = glm::max(most, MiddleOf(cell) + kRadius);
        }
    // With few eyes or none, every stand would count as hidden and the test would prove nothing.
    ASSERT_GT(eyes.size(), 500u);
    const auto isOutside = [&](Vec3 point) {
        return point.x < least.x || point.x > most.x || point.z < least.z || point.z > most.z;
    };

    // Seen when nothing outside the shop stands between: the glass front and the fittings hide nothing.
    const auto isSeenFrom = [&](Vec3 eye, Vec3 point) {
        // Follows the line from the guest to the eye, going on behind whatever does not hide. If
        // glass is hit after 4 of 10 metres, the next ray starts at 4.01 with 5.99 left.
        Vec3 from = point;
        for (float left = glm::distance(point, eye); left > 0;)
        {
            const Ray ray{from, Normalized(eye - from)};
            const auto hit = world.Get<Physics>().CastRay(ray, left);
            if (!hit)
                return true;
            // The first solid thing decides. Outside the shop's bounds it hides the guest; inside
            // them it counts as seen, even if a shelf would be in the way.
            if (!hit->collider->IsTrigger() && !glass.contains(&hit->collider->GetEntity()))
                return !isOutside(hit->point);
            // The small step gets past the surface just hit, which the next ray could otherwise
            // meet again without end.
            from = hit->point + ray.direction * 0.01f;
            left -= hit->distance + 0.01f;
        }
        return true;
    };

    // Where a guest waits, is put down or is taken away; an exit also where a guest halts short of it.
    std::vector<std::pair<const Entity*, float>> stands{{&shop.Child("GuestLoadPoint"), 0.0f}};
    const std::vector<Entity*> exits = NumberedMarkers(shop, "Exit"), spawns = NumberedMarkers(shop, "Spawn");
    ASSERT_FALSE(exits.empty());
    ASSERT_FALSE(spawns.empty());
    for (const Entity* exit : exits)
        for (const float shortOf : {0.0f, kStopsShort})
            stands.emplace_back(exit, shortOf);
    for (const Entity* spawn : spawns)
        stands.emplace_back(spawn, 0.0f);

    // Stands for a guest's body with 24 points: eight round its edge, each near the feet, at half
    // height and at the top of the head.
    for (const auto& [spot, shortOf] : stands)
        for (int around = 0; around < 8; ++around)
            for (const float height : {0.1f, kGuestHeight / 2, kGuestHeight})
            {
                const Vec3 side = AxisAngle(kUp, float(around) * 45) * kForward * kGuestRadius;
                // A guest walks the way the exit faces, so halting short puts it behind the spot.
                const Vec3 point = spot->Position() - spot->Forward() * shortOf + side + kUp * height;
                const auto seer = std::ranges::find_if(eyes, [&](Vec3 eye) { return isSeenFrom(eye, point); });
                // `seer` is read only in the message, which is put together only on failure, when
                // it does point at an eye.
                EXPECT_TRUE(seer == eyes.end()) << spot->Name() << " at " << point.x << ", " << point.y << ", "
                                                << point.z << " is seen from " << seer->x << ", " << seer->z;
            }
}

TEST(BakedPlaces, TheShopHoldsEveryProductAndDepartment)
{
    World world;
    const Entity& shop = Build(world, "store", "Store");
    // Sets, because several products may share a target or a category. The zones go into a vector
    // instead, so that a department marked twice fails the comparison.
    std::set<std::string> targets, categories;
    for (const Entity* product : MarkersWith(shop, "target"))
    {
        targets.insert(PropertyOf(*product, "target"));
        categories.insert(PropertyOf(*product, "category"));
    }
    std::vector<std::string> zones;
    for (const Entity* zone : MarkersWith(shop, "zone"))
        zones.push_back(PropertyOf(*zone, "zone"));
    EXPECT_EQ(targets.size(), 50u);
    EXPECT_THAT(zones, testing::UnorderedElementsAreArray(categories));
    // The helpers must throw on a missing marker or on text that is not a number, as an empty
    // answer would let loops over markers pass without checking anything.
    EXPECT_THROW((void)NumberedMarkers(shop, "Lift"), Base::MissingItemError);
    EXPECT_THROW((void)NumbersOf(shop.Child("Checkout"), "tag"), Base::NumberFormatError);
}

TEST(BakedPlaces, WhatTheCoachPointsOutIsWhereTheLinesSay)
{
    World world;
    Build(world, "store", "Store");
    // Built into the same world as the shop, so that the shop's own fittings can block the view of
    // the tour's things.
    const Entity& tour = Build(world, "tutorial", "Tutorial");
    const auto isSeen = [&](Vec3 feet, const Entity& thing, float yaw, float pitch) {
        // The first thing hit has to be the one meant, within reach; anything in front of it makes
        // this false.
        const auto hit =
            world.Get<Physics>().CastRay({feet + kUp * kEyeHeight, FromEuler({pitch, yaw, 0}) * kForward}, kReach);
        return hit && &hit->collider->GetEntity() == &thing;
    };

    const struct
    {
        const char *from, *thing;
        int leastYaw, mostYaw, leastPitch, mostPitch; ///< Relative to the spot.
    } looks[] = {{"InsideDoor", "LookSnowboards", -90, -45, 0, 0}, {"InsideDoor", "LookBackpacks", 45, 90, 0, 0},
                 {"InsideDoor", "LookPoster", 0, 0, -30, -10},     {"InsideDoor", "LookPlant", 0, 0, 10, 30},
                 {"AtSkiHelmets", "LookSkiHelmets", 0, 0, 0, 0},   {"CoachToShoes2", "LookSkates", 0, 360, 0, 0},
                 {"AtCases", "LookGps", -30, 30, 0, 30},           {"AtCases", "LookCounter", 45, 120, 0, 30}};
    for (const auto& look : looks)
    {
        const Entity& spot = tour.Child(look.from);
        bool seen = false;
        // Sweeps the range in steps of 5 degrees, ends included, and one hit is enough. From -90
        // to -45 that is 10 directions; equal limits give just one.
        for (int yaw = look.leastYaw; yaw <= look.mostYaw; yaw += 5)
            for (int pitch = look.leastPitch; pitch <= look.mostPitch; pitch += 5)
                seen |=
                    isSeen(spot.Position(), tour.Child(look.thing), YawOf(spot.Forward()) + float(yaw), float(pitch));
        EXPECT_TRUE(seen) << look.thing;
    }
    // In the spot's own frame, negative x is its left, so the helmets must be more than two metres
    // to that side.
    EXPECT_LT(tour.Child("AtWinterSports").Global().Undo(tour.Child("AtSkiHelmets").Position()).x, -2) << "to the left";

    for (const Entity* thing : NumberedMarkers(tour, "Find"))
    {
        // From two metres towards the middle of the shop.
        const Vec3 feet = MoveTowards(Flattened(thing->Position()), Vec3(0, 0, 8), 2);
        // Looks level first and then at a pitch of -15, for things that a ray at eye height would
        // miss.
        EXPECT_TRUE(isSeen(feet, *thing, YawOf(thing->Position() - feet), 0) ||
                    isSeen(feet, *thing, YawOf(thing->Position() - feet), -kMostPitch / 2))
            << thing->Name();
    }
}

} // namespace
} // namespace Engine
