/*
 * Plays whole lessons in which nobody helps the guests and fails when one of them behaves unlike a
 * shopper, then checks the models used for litter and bags. A ShopWatcher steps the world until
 * the lesson has a result and no guest is live, and on the way notes per guest what it has seen.
 * Impossible behaviour fails during the round, while the totals and the order of paying are judged
 * only after it. Each seed gets its own game, and no further seed is tried after a failure.
 */
#include "app/Shortcuts.h"
#include "backend/ConfigDatabase.h"
#include "backend/TrainerBackend.h"
#include "base/Text.h"
#include "engine/ai/AiClient.h"
#include "engine/animation/Hands.h"
#include "engine/assets/Bundles.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/guests/Npc.h"
#include "game/guests/Pickups.h"
#include "game/guests/ai/GuestGraph.h"
#include "game/guests/contact/ContactManager.h"
#include "game/guests/products/ProductManager.h"
#include "game/guests/walking/AgentController.h"
#include "game/guests/walking/NpcGuidance.h"
#include "game/guests/walking/WaypointManager.h"
#include "game/scoring/LessonManager.h"
#include "stage/BundleNames.h"

#include <gmock/gmock.h>
#include <set>

namespace Guest
{
namespace
{

using namespace Zel::Trainer::Backend;

constexpr double kLongestRoundSeconds = 900;
// A look happens on frames whose number divides by four, so whatever begins and ends between two
// looks goes unseen.
constexpr int kFramesPerLook = 4;

/// Watches a round from start to end, and fails the test when a guest does what no shopper would.
class ShopWatcher
{
public:
    explicit ShopWatcher(App::Game& game) : _game(game), _world(game.GetWorld()) {}

    // The ASSERT in here leaves only this method, so callers that loop have to ask HasFailure
    // themselves.
    void WatchToTheEnd()
    {
        const auto& lesson = *_world.Single<Score::LessonManager>();
        const auto look = [&] {
            // The guests are asked for again on each call, so one that is added during the round
            // is watched too.
            for (Npc* npc : lesson.Guests())
                if (npc->IsLive() && _world.GetTime().Frame() % kFramesPerLook == 0)
                    Watch(*npc, lesson);
            // none_of is also true for an empty list, so before the first guest arrives this
            // already holds. HasResult below keeps the round from ending there.
            const bool areAllGone = std::ranges::none_of(lesson.Guests(), [](const Npc* npc) { return npc->IsLive(); });
            // A failure ends the stepping as well, or one blocked guest would be reported again at
            // each look until the time limit.
            return (lesson.HasResult() && areAllGone) || testing::Test::HasFailure();
        };
        ASSERT_TRUE(_world.StepUntil(look, kLongestRoundSeconds));
        // StepUntil also succeeds when a failure stopped the round. The visits are then
        // unfinished, and the checks below would only add errors that follow from the first.
        if (testing::Test::HasFailure())
            return;
        EXPECT_THAT(_game.Failures(), testing::IsEmpty());
        // Both lists hold an id once, in the order of its first appearance. Equality therefore
        // means that all who queued paid, nobody paid without queueing, and nobody was overtaken:
        // queued 3, 1, 2 and paid 3, 2, 1 fails.
        EXPECT_EQ(_paid, _queued);

        for (const Npc* npc : lesson.Guests())
        {
            SCOPED_TRACE(npc->Name());
            // A guest that was never seen live gets a blank Visit here and fails on cameIn.
            const Visit& visit = _visits[npc->Id()];
            // Only an independent guest is expected to buy. The two comparisons below work both
            // ways, so any other guest must not be seen with a product or a bag.
            const bool buys = npc->State().NpcMotive() == Motive::Independent;
            EXPECT_TRUE(visit.cameIn);
            EXPECT_FALSE(visit.browsed.empty());
            EXPECT_EQ(visit.carriedProduct, buys);
            EXPECT_EQ(visit.carriedBag, buys);
            EXPECT_LT(glm::distance(npc->NpcTransform().Position(), npc->Guidance().CurrentExitTarget().Position()), 1);
        }
    }

    // The most occupied places seen in the line at one look.
    int longestLine = 0;

private:
    struct Visit
    {
        // Empty until the first look at the guest, which is how Watch knows that it has to
        // subscribe.
        Base::Subscription onDecided;
        bool cameIn = false;
        std::set<const Entity*> browsed;
        bool carriedProduct = false;
        bool carriedBag = false;
        Vec3 lastPlace{0};
        double lastPlaceAt = 0;
    };

    void Watch(Npc& npc, const Score::LessonManager& lesson)
    {
        Visit& visit = _visits[npc.Id()];
        if (!visit.onDecided)
            visit.onDecided = npc.GetEntity().Get<Engine::AiClient>().Decided.Subscribe(
                [](const std::string& option) { EXPECT_NE(option, kLastResortOption); });

        const NpcState& state = npc.State();
        visit.cameIn |= state.IsInShop();
        // Only a wander target at which the guest has arrived counts as browsed, not one it is
        // still walking to.
        if (state.IsAtLocation() && npc.Guidance().CurrentTargetType() == TargetType::Wander)
            visit.browsed.insert(npc.AgentController().WalkTarget());
        // Anything in the right hand that is not named "Bag" counts as a product.
        if (const auto* held = npc.GetEntity().Get<Engine::Hands>().Held(Engine::Side::Right))
            (held->GetEntity().Name() == "Bag" ? visit.carriedBag : visit.carriedProduct) = true;

        WatchQueue(npc);
        WatchProgress(npc, visit);
        // The flags above only rise, but closeness is judged afresh at each look. Two live guests
        // 0.3 apart are reported twice, once from each side.
        const Vec3 place = npc.NpcTransform().Position();
        for (const Npc* other : lesson.Guests())
            if (other != &npc && other->IsLive() && glm::distance(place, other->NpcTransform().Position()) < 0.45f)
                ADD_FAILURE() << Describe(npc) << " walks through " << other->Name();
        // The sphere spans heights from 0.4 to 0.8 above the guest's position, so a floor at its
        // feet is not touched. Other guests are left to the distance check above.
        for (const Engine::Collider* thing :
             _world.Get<Engine::Physics>().OverlapSphere(place + Engine::kUp * 0.6f, 0.2f))
            if (!thing->IsTrigger() && !thing->HasTag("Npc") && !thing->HasTag("Player"))
                ADD_FAILURE() << Describe(npc) << " walks through " << thing->GetEntity().Name();
    }

    void WatchQueue(const Npc& npc)
    {
        // Adds an id the first time the condition holds and leaves the order alone afterwards.
        const auto note = [id = npc.Id()](std::vector<int>& order, bool applies) {
            if (applies && std::ranges::count(order, id) == 0)
                order.push_back(id);
        };
        const auto& line = _world.Single<WaypointManager>()->Line();
        // The line is read from its start, so two guests who joined between two looks are noted in
        // the order of their places, whichever of them is being watched.
        for (const int id : line)
            if (id != 0 && std::ranges::count(_queued, id) == 0)
                _queued.push_back(id);
        note(_paid, npc.State().IsPaying());
        // A 0 is a place that nobody holds: a line of 4, 7, 0, 0, 0 counts as two.
        longestLine = std::max(longestLine, static_cast<int>(line.size() - std::ranges::count(line, 0)));
    }

    void WatchProgress(const Npc& npc, Visit& visit)
    {
        // Where two cannot pass, one may have to wait while the other looks at a product or two.
        constexpr double kStuckSeconds = 45;
        const AgentController& agent = npc.AgentController();
        const double now = _world.GetTime().GameSeconds();
        // The distance is taken from the last noted place, not from the last look, so slow steps
        // add up to progress while pacing to and fro within 1.5 does not.
        if (agent.ArrivedTimer() > 0 || npc.ContactManager().InContact() ||
            glm::distance(visit.lastPlace, agent.Root().Position()) > 1.5f)
        {
            visit.lastPlace = agent.Root().Position();
            visit.lastPlaceAt = now;
        }
        // Runs after the update above, so a guest who is at its target or in contact has waited 0
        // seconds.
        if (now - visit.lastPlaceAt > kStuckSeconds)
            ADD_FAILURE() << Describe(npc) << " is stuck on its way to " << npc.Guidance().CurrentTarget->Name();
    }

    [[nodiscard]] std::string Describe(const Npc& npc) const
    {
        const Vec3 at = npc.NpcTransform().Position();
        return (testing::Message() << npc.Name() << " at " << at.x << ", " << at.z << " after "
                                   << _world.GetTime().GameSeconds() << " s")
            .GetString();
    }

    App::Game& _game;
    Engine::World& _world;
    std::map<int, Visit> _visits;
    std::vector<int> _queued;
    std::vector<int> _paid;
};

/// Two in a normal run. KESTROW_SEEDS asks for more.
std::uint64_t SeedCount()
{
    // getenv returns null for an unset variable, which must not reach the parser. What cannot be
    // read as a number gives 2.
    const char* asked = std::getenv("KESTROW_SEEDS");
    return Base::ParseInt(asked ? asked : "").value_or(2);
}

// Runs while the tests are being registered, before any Game exists, so the database has to be
// readable without one.
std::vector<std::string> AllLessons()
{
    std::vector<std::string> ids;
    for (const auto& lesson : TrainerBackend::Database()->Lessons())
        ids.emplace_back(lesson.Lesson);
    return ids;
}

using GuestVisits = testing::TestWithParam<std::string>;

TEST_P(GuestVisits, LeftAloneGuestsComeInBrowsePayIfTheyCanAndLeave)
{
    for (std::uint64_t seed = 1; seed <= SeedCount() && !HasFailure(); ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        App::Game game({.seed = seed});
        App::EnterLesson(game, GetParam());
        // The temporary watcher lives until the end of this statement, so its subscriptions last
        // for the round and are gone before the game is.
        ShopWatcher(game).WatchToTheEnd();
    }
}
// The lesson id becomes part of the test's name, so it has to be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lessons, GuestVisits, testing::ValuesIn(AllLessons()),
                         [](const auto& row) { return row.param; });

TEST(GuestVisit, ARushOfMoreBuyersThanTheQueueHoldsIsServedInOrder)
{
    ConfigDatabaseBase tables;
    // The loop gives the eight guests targets 1, 7, 13 and so on up to 43, and spawn intervals 0,
    // 2, 4 and so on up to 14.
    std::vector<CastingGuestsRow> cast;
    // Two seconds apart: eight guests share five spawn spots, and two put down on one spot at once would stand in
    // each other.
    for (std::size_t i = 0; i < 8; ++i)
        cast.push_back({.GuestID = tables.Guests[i].GuestID,
                        .Motive = Motive::Independent,
                        .Target = static_cast<Target>(1 + 6 * i),
                        .SpawnInterval = static_cast<int>(2 * i),
                        .Patience = Base::Decimal(5, 1)});
    // The cast has to be replaced before the tables are moved into the shared content, which is
    // const and serves each seed.
    tables.Recast("module1level1", cast);
    const auto content = std::make_shared<ConfigDatabase>(std::move(tables));

    for (std::uint64_t seed = 1; seed <= SeedCount() && !HasFailure(); ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        App::Game game({.seed = seed, .content = content});
        App::EnterLesson(game, "module1level1");
        ShopWatcher watcher(game);
        watcher.WatchToTheEnd();
        // Without this the order check could pass in a shop where no queue ever formed.
        EXPECT_GE(watcher.longestLine, 3);
    }
}

TEST(Litter, EveryKindLiesOnASoftShadowThatReachesPastIt)
{
    using namespace Engine;
    App::Game game;
    App::EnterLesson(game, "module1level1");
    World& world = game.GetWorld();
    const auto& products = *world.Single<Products::ProductManager>();
    ASSERT_FALSE(products.CleanObjects.empty());
    for (const Products::CleanObject& kind : products.CleanObjects)
    {
        SCOPED_TRACE(kind.name);
        // Away from the origin and turned, so that a mix-up of local and global positions would
        // show in the measurements.
        const Entity& litter = world.Spawn(kind.name, kind.build, nullptr, {{1, 0, 4}, AxisAngle(kUp, 40)});
        float thing = 0, shadow = 0, shadowHeight = 0;
        for (const MeshRenderer* renderer : litter.FindAllInChildren<MeshRenderer>())
            for (const Surface& surface : renderer->GetMesh()->surfaces)
                for (const Vec3 position : surface.positions)
                {
                    // Goes from the renderer's space to the world and back into that of the
                    // litter, so offsets of child parts count and the litter's own placement drops
                    // out.
                    const Vec3 local = litter.Global().Undo(renderer->GetEntity().Global().Apply(position));
                    const bool isShadow = dynamic_cast<const BlobShadow*>(renderer) != nullptr;
                    (isShadow ? shadow : thing) = std::max(isShadow ? shadow : thing, glm::length(Flattened(local)));
                    shadowHeight = isShadow ? std::max(shadowHeight, std::abs(local.y)) : shadowHeight;
                }
        // A thing without size would make the comparison with its shadow meaningless. At a reach
        // of 0.1 the shadow has to reach beyond 0.12.
        EXPECT_GT(thing, 0.03f);
        EXPECT_GT(shadow, thing * 1.2f);
        EXPECT_LT(shadowHeight, 0.02f) << "on the floor";
    }
}

TEST(Litter, TheShopHoldsTheModelsOfTheLitterAndTheBagsThatItMakesAgainAndAgain)
{
    using namespace Engine;
    App::Game game({.sharesBundles = false});
    App::EnterLesson(game, "module1level1");
    World& world = game.GetWorld();
    auto& bundles = world.Get<Bundles>();
    // The pointer that Find returns is one use by itself, so only a count above one shows that
    // something else keeps the model.
    const auto held = [&](const std::string& name) {
        return bundles.Find<Model>(StageFramework::BundleNames::Store, name).use_count() > 1;
    };
    for (const Products::CleanObject& kind : world.Single<Products::ProductManager>()->CleanObjects)
    {
        // Destroyed before the count is taken, because the holder in question is the shop and not
        // the piece of litter.
        world.Spawn(kind.name, kind.build, nullptr, {{1, 0, 4}}).Destroy();
        EXPECT_TRUE(held(kind.name)) << kind.name;
    }
    world.Single<CheckoutManager>()->SpawnBag().Destroy();
    EXPECT_TRUE(held("CarrierBag"));
}

} // namespace
} // namespace Guest
