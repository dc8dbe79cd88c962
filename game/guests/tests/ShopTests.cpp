/*
 * Checks the queue, the claims on products, views, wander lists and side tasks against a small
 * shop with one payment spot, two queue spots, a spot before the queue and one exit. Tests add the
 * stock they need and call the managers directly. Some calls both ask and claim, so their order
 * within a test matters.
 */
#include "engine/physics/Collider.h"
#include "game/guests/aids/SearchArea.h"
#include "game/guests/products/ProductManager.h"
#include "game/guests/walking/WanderList.h"
#include "game/guests/walking/WaypointManager.h"
#include "game/player/objects/InteractObject.h"

#include <gmock/gmock.h>
#include <set>

namespace Guest
{
namespace
{

using namespace Products;
using ObjectInteraction::ObjectSimple;
using testing::ElementsAre;
using Zel::Trainer::Backend::TaskPm;

struct ShopTest : testing::Test
{
    Entity& Spot(const char* name) { return world.Create(name); }
    Product& Stock(Target kind, Vec3 position = Vec3(0))
    {
        return world.Create("Product", {position}).Add<Product>(kind);
    }
    std::string SpotFor(int guest) { return waypoints.GetPaymentSpot(guest).spot.Name(); }

    static ObjectSimple& MakeSelectable(Entity& entity)
    {
        entity.Add<Engine::BoxCollider>();
        return entity.Add<ObjectSimple>();
    }

    Engine::World world;
    ProductManager& shop = world.Create("Shop").Add<ProductManager>();
    WaypointManager& waypoints = world.Create("Waypoints")
                                     .Add<WaypointManager>(ShopSpots{.payment = Spot("Payment"),
                                                                     .preQueue = Spot("PreQueue"),
                                                                     .queue = {Spot("First"), Spot("Second")},
                                                                     .exits = {Spot("Exit")}});
};

TEST_F(ShopTest, TheQueueFillsFromTheFrontAndThePayerKeepsItsSpot)
{
    EXPECT_TRUE(waypoints.GetPaymentSpot(1).isFinalPayment);
    EXPECT_EQ(SpotFor(2), "First");
    EXPECT_EQ(SpotFor(3), "Second");
    EXPECT_FALSE(waypoints.IsQueueSpotFree(4));
    // With both queue spots taken, guest 4 waits before the queue and is not in the line, while
    // guest 1 asks again and keeps its place.
    EXPECT_EQ(SpotFor(4), "PreQueue");
    EXPECT_EQ(SpotFor(1), "Payment");
    EXPECT_THAT(waypoints.Line(), ElementsAre(1, 2, 3));
}

TEST_F(ShopTest, NobodyPassesAGuestWhoIsSlowToMoveUp)
{
    // Called for its effect: asking for a spot also claims it.
    SpotFor(1);
    SpotFor(2);
    waypoints.RemoveNpcFromPayment(1);
    // Payment is free by now, but guest 2 has not asked again and still holds `First`, so guest 3
    // may not go past it.
    EXPECT_EQ(SpotFor(3), "Second");
    EXPECT_FALSE(waypoints.IsQueueSpotFree(3));
    EXPECT_EQ(SpotFor(2), "Payment");
    EXPECT_TRUE(waypoints.IsQueueSpotFree(3));
    EXPECT_EQ(SpotFor(3), "First");
}

TEST_F(ShopTest, AGuestMayClaimWhatItCameForOrWhatNobodyElseWants)
{
    waypoints.FinalTargets = {{1, Target::Jas}, {2, Target::Jas}, {3, Target::Sokken}};
    // Each row builds on those before it. Guests 1 and 2 share Jas because both came for it, and
    // Sokken is kept for guest 3. Skies goes to guest 1, is then refused even to guest 1 itself,
    // and comes free for guest 2 when guest 1 moves on to Brander.
    const struct
    {
        NpcTargetData claim;
        bool isGranted;
    } claims[] = {{{1, Target::Jas}, true},     {{2, Target::Jas}, true},     {{3, Target::Jas}, false},
                  {{1, Target::Sokken}, false}, {{1, Target::Skies}, true},   {{1, Target::Skies}, false},
                  {{2, Target::Skies}, false},  {{1, Target::Brander}, true}, {{2, Target::Skies}, true}};
    for (const auto& c : claims)
        EXPECT_EQ(waypoints.UpdateOccupation(c.claim), c.isGranted) << &c - claims;

    // Frees Sokken, so that from here only the reservation of guest 2 can stand in the way of
    // guest 1.
    waypoints.RemoveFromOccupationSystem(3);
    ASSERT_TRUE(waypoints.TryReserveOccupationUpdater(2));
    EXPECT_FALSE(waypoints.TryReserveOccupationUpdater(1));
    waypoints.ReleaseOccupationUpdater(1);
    EXPECT_FALSE(waypoints.UpdateOccupation({1, Target::Sokken}));
    waypoints.ReleaseOccupationUpdater(2);
    EXPECT_TRUE(waypoints.UpdateOccupation({1, Target::Sokken}));
}

TEST_F(ShopTest, AViewIsAConeOnTheGroundWithARangeInSpace)
{
    // With 90.01 degrees the limit is 45.005 to either side: (2, 0, 2) is at 45 and stays, (2.1,
    // 0, 2) is at 46.4 and goes. A squared distance of 9 still counts, while half a metre of
    // height makes it 9.25.
    Product& onTheEdge = Stock(Target::Jas, {2, 0, 2});
    Stock(Target::Jas, {2.1f, 0, 2});
    Product& atFullRange = Stock(Target::Jas, {0, 0, 3});
    Stock(Target::Jas, {0, 0.5f, 3});
    Stock(Target::Skies, {0, 0, 1});
    EXPECT_THAT(shop.GetProductsInView(Target::Jas, Spot("Viewer"), 90.01f, 9), ElementsAre(&onTheEdge, &atFullRange));
}

TEST_F(ShopTest, ADestroyedProductLeavesTheIndex)
{
    Product& skis = Stock(Target::Skies);
    Stock(Target::Skibril).GetEntity().Destroy();
    world.Step();
    EXPECT_EQ(shop.GetProduct(Target::Skibril), nullptr);
    EXPECT_THAT(shop.Products().AllProducts(), ElementsAre(&skis));
}

TEST_F(ShopTest, AWanderListVisitsEachOtherDepartmentOnceBeforeAnyTwice)
{
    for (const Target kind : Base::ValuesOf<Target>())
        Stock(kind);
    for (const Category category : Base::ValuesOf<Category>())
        shop.ProductZones.emplace_back(Spot("Zone").Add<ProductZone>(category));
    WanderList list(shop, shop, Category::Camping);
    list.Fill(12);
    world.StepFor(1);

    std::set<Target> kinds;
    std::map<Category, int> counts;
    for (const Product* product : list.products)
    {
        EXPECT_TRUE(kinds.insert(product->ProductItem()).second);
        EXPECT_LE(++counts[product->Category()], 5);
    }
    // A department visited twice among the twelve would leave this count lower.
    EXPECT_EQ(counts.size(), 12u);
    EXPECT_FALSE(counts.contains(Category::Camping));
}

TEST_F(ShopTest, IntensitySetsTheNumberOfTasks)
{
    // Type 7 is unknown and gives no tasks; intensities -3 and 99 count as 1 and 5.
    const struct
    {
        int type, intensity, fewest, most;
    } cases[] = {{1, 1, 0, 0}, {1, 2, 1, 2}, {1, 5, 8, 10},   {2, -3, 0, 0},
                 {2, 2, 1, 1}, {2, 4, 5, 9}, {2, 99, 10, 14}, {7, 5, 0, 0}};
    for (const auto& c : cases)
    {
        const std::vector<TaskPm> records = {{c.type, "", c.intensity}};
        std::set<int> counts;
        // Sixty draws make it nearly certain that both ends of the range turn up, as it holds five
        // numbers at most. The shop has no objects to hand out, so the tasks are only counted.
        for (int round = 0; round < 60; ++round)
            counts.insert(TaskManager(shop, records).GetRemainingTasks());
        EXPECT_EQ(*counts.begin(), c.fewest) << c.type << " at " << c.intensity;
        EXPECT_EQ(*counts.rbegin(), c.most) << c.type << " at " << c.intensity;
    }
    EXPECT_EQ(TaskManager(shop, {}).State(), TaskManager::TaskState::InitNoTask);
}

TEST_F(ShopTest, OnlyProductsWithATaskCanBeHandledAndHandlingEverythingCompletesTheTasks)
{
    // One more than order intensity 2 can ask for, so at least one product stays without a task.
    for (int i = 0; i < 3; ++i)
    {
        Entity& product = Spot("Order");
        product.Add<ProductDynamic>(Target::Jas, ProductDynamic::ProductInteractionType::Order,
                                    MakeSelectable(product));
    }
    // Has to be set before the `TaskManager` is built, which hands out objects at once. One point
    // is enough, since clean intensity 2 gives exactly one task.
    shop.CleanPoints = {Spot("Floor")};
    shop.CleanObjects = {{"Litter", [](Entity& litter) { MakeSelectable(litter); }}};
    const std::vector<TaskPm> records = {{1, "Order", 2}, {2, "Clean", 2}};
    TaskManager tasks(shop, records);

    for (ObjectSimple* object : world.FindAll<ObjectSimple>())
    {
        // A disabled collider marks an order product without a task.
        if (!object->Collider()->IsEnabled())
            continue;
        const int before = tasks.GetRemainingTasks();
        object->OnSelected();
        world.StepFor(0.1);
        EXPECT_EQ(tasks.GetRemainingTasks(), before - 1);
    }
    EXPECT_EQ(tasks.State(), TaskManager::TaskState::Completed);
}

TEST_F(ShopTest, WanderingPicksTheLeastUsedConnection)
{
    auto& area = Spot("Area").Add<SearchArea>("shop");
    auto& from = area.GetEntity().AddChild("From").Add<WayPoint>();
    for (const char* name : {"A", "B", "C"})
        from.Connected.emplace_back(area.GetEntity().AddChild(name).Add<WayPoint>());
    EXPECT_EQ(area.GetWanderTarget(nullptr), &from.GetEntity());
    // Nine draws over three connections: taking the least used each time gives each exactly three.
    for (int i = 0; i < 9; ++i)
        ASSERT_NE(area.GetWanderTarget(&from.GetEntity()), nullptr);
    for (const WayPoint* next : from.Connected)
        EXPECT_EQ(next->Chosen(), 3);
}

} // namespace
} // namespace Guest
