/*
 * Plays lessons with a cast chosen by the test and checks how a guest meets, answers, follows and
 * leaves the trainee, and how a round ends when something is missing. Open builds the game from
 * changed config tables and enters the lesson; Browsing adds the wait until the guest stands at a
 * product. Face and Say then act as the trainee, and they need a guest that is already there. Many
 * tests instead set the guest's state by hand to reach a rare situation quickly. Time is
 * simulated, and Until gives the longest wait in seconds.
 */
#include "app/Shortcuts.h"
#include "backend/ConfigDatabase.h"
#include "base/Errors.h"
#include "engine/animation/Gaze.h"
#include "engine/animation/Hands.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/Navigation.h"
#include "game/guests/Npc.h"
#include "game/guests/NpcSpeechManager.h"
#include "game/guests/contact/ContactManager.h"
#include "game/guests/contact/VisionController.h"
#include "game/guests/ik/IKControlManager.h"
#include "game/guests/products/ProductManager.h"
#include "game/guests/walking/AgentController.h"
#include "game/guests/walking/NpcGuidance.h"
#include "game/guests/walking/WaypointManager.h"
#include "game/player/dialog/DialogController.h"
#include "game/player/events/PauseManager.h"
#include "game/player/rig/PlayerBase.h"
#include "game/scoring/LessonManager.h"
#include "stage/TrainingGlobals.h"
#include "stage/navigation/ScreenFader.h"

#include <gmock/gmock.h>

namespace Guest
{
namespace
{

using namespace Zel::Trainer::Backend;
using testing::Contains;
using testing::HasSubstr;

constexpr int kAmber = 40;
constexpr int kHendrik = 53;
constexpr const char* kLesson = "module1level1";

/// A lesson with a cast of the test's own. The trainee is put in place and speaks by hand.
struct GuestEncounter : testing::Test
{
    // Static, so that a test without this fixture can build a cast too. Tests that need another
    // product or a later arrival change the returned row.
    static CastingGuestsRow Role(int id, Motive motive, std::optional<Characteristic> trait = std::nullopt)
    {
        return {.GuestID = id, .Motive = motive, .Target = Target::Verrekijker, .Characteristic = trait, .Patience = 1};
    }

    void Open(std::vector<CastingGuestsRow> cast, const std::function<void(ConfigDatabaseBase&)>& edit = {})
    {
        ConfigDatabaseBase tables;
        // The cast goes in before edit runs, so edit can still change it. Both must come before
        // the tables are moved into the database that the game gets.
        tables.Recast(kLesson, std::move(cast));
        if (edit)
            edit(tables);
        // The fixed seed keeps the random choices the same from run to run.
        game.emplace(App::GameOptions{.seed = 3, .content = std::make_shared<ConfigDatabase>(std::move(tables))});
        App::EnterLesson(*game, kLesson);
    }

    /// The only guest, once it browses its first product.
    Npc& Browsing(Motive motive, std::optional<Characteristic> trait = std::nullopt)
    {
        Open({Role(kAmber, motive, trait)});
        Npc& npc = *Lesson().Guests().at(0);
        // Arriving is not enough: a guest that is still turning would make the place beside it,
        // which Face works out from its right-hand side, a matter of chance.
        EXPECT_TRUE(Until([&] { return npc.State().IsAtLocation() && !npc.AgentController().IsTurning(); }, 60));
        return npc;
    }

    /// Steps up beside the guest, and keeps looking at it from then on.
    void Face(Npc& npc)
    {
        const Entity& root = npc.NpcTransform();
        // Looks for a walkable point near 1.5 to the guest's right. If there is none, value()
        // throws and the test fails here rather than later.
        const Vec3 feet =
            World().Get<Engine::Navigation>().NearestPoint(root.Position() + root.Right() * 1.5f, 3).value();
        // The place is worked out once, but the head's position is read anew in each Input phase,
        // so the look follows a guest that moves. The subscription lives in the fixture and goes
        // on after Face returns.
        staring = World().At(Engine::Phase::Input).Subscribe([this, &npc, feet] {
            World().Single<Player::PlayerBase>()->TeleportWithLookAt(feet,
                                                                     npc.VisionController().HeadTransform->Position());
        });
        ASSERT_TRUE(Until([&] { return npc.State().HadContact(); }, 2));
    }

    void Say(Npc& npc, std::string_view idStart)
    {
        auto& controller = World().Get<Dialog::DialogController>();
        // The dialog is opened and the conversation started before the options are read, as they
        // are asked of this guest in its present state.
        npc.ContactManager().DialogOpens();
        controller.StartConversation(npc);
        // Takes the first option whose id begins with the given text, so "GroetPassend" also fits
        // longer ids. Returning the void call skips the failure below, which is reached when
        // nothing fits.
        for (const DialogOptionPm& option : npc.GetDialogOptions())
            if (option.DialogId.starts_with(idStart))
                return controller.PlayerChooseOption(option);
        FAIL() << idStart << " is not on offer";
    }

    bool Until(const std::function<bool()>& condition, double seconds) { return World().StepUntil(condition, seconds); }
    Engine::World& World() { return game->GetWorld(); }
    // This and Waypoints dereference what they find, so a lesson has to be open before they are
    // called.
    Score::LessonManager& Lesson() { return *World().Single<Score::LessonManager>(); }
    WaypointManager& Waypoints() { return *World().Single<WaypointManager>(); }
    static Engine::AudioSource& VoiceOf(const Npc& npc)
    {
        return *npc.GetEntity().FindInChildren<Engine::AudioSource>();
    }

    // Empty until Open is called, because each test first decides on its tables.
    std::optional<App::Game> game;
    // Declared after the game and so destroyed before it: the callback is gone before the world it
    // uses.
    Base::Subscription staring;
};

TEST_F(GuestEncounter, AGuestWhoIsLookedAtTurnsMeetsTheEyeAndInTheEndLosesInterest)
{
    Npc& npc = Browsing(Motive::Dependent);
    Face(npc);
    EXPECT_TRUE(Until([&] { return npc.State().HasEyeContact() && npc.ContactManager().IsFeetFacingPlayer(); }, 4));

    const float timeInShop = npc.State().TimeInShop();
    // The pause of 30 seconds is far longer than the 11 within which the guest loses interest
    // below. If its clock ran on, the contact would be gone by the end.
    World().Get<Pause::PauseManager>().Pause(1);
    World().StepFor(30);
    EXPECT_EQ(npc.State().TimeInShop(), timeInShop);
    EXPECT_TRUE(npc.State().HadContact());
    World().Get<Pause::PauseManager>().Resume(1);

    // The trainee is still staring, so the loss of contact comes from the guest and not from the
    // trainee looking away.
    EXPECT_TRUE(Until([&] { return !npc.State().HadContact(); }, 11));
    EXPECT_GT(npc.ContactManager().NotInterestedCountdown, 5);
}

TEST_F(GuestEncounter, AGuestsGazeTurnsItsHeadOrOnlyItsEyesAndEasesItsIkLayer)
{
    using IKControls::IKState;
    Npc& npc = Browsing(Motive::Dependent);
    // Held still, and with a timeline's hold on its gaze, the guest's own decisions leave the gaze to the test.
    World().Get<Pause::PauseManager>().Pause(1);
    auto& gazes = World().Get<IKControls::IKControlManager>();
    IKControls::IKData& data = *gazes.GetIKData(npc);
    // Must be set before the first change of state below, or the guest could replace the gaze that
    // the test has chosen.
    data.isInTimeLine = true;
    const Engine::Gaze& gaze = *data.gazeController;
    const Engine::Animator& animator = *data.animator;
    const int layer = animator.LayerIndex(Engine::Animator::kIkLayer);
    ASSERT_GE(layer, 0);

    // Without a look of its own, the head eases to the weight that the state before left behind.
    const struct
    {
        IKState state;
        bool enabled, atTrainee;
        float head, layerWeight;
    } cases[] = {{IKState::LookPlayer, true, true, 1, 1},
                 {IKState::OnlyEyesAtPlayer, true, true, 0, 1},
                 {IKState::LookIdly, true, false, 0.5f, 1},
                 {IKState::None, false, false, 0.5f, 0},
                 {IKState::LookPlayer, true, true, 1, 1}};
    // The rows run one after another on the same guest, so their order matters. The last repeats
    // the first to show that the gaze comes back after None has switched it off.
    for (const auto& c : cases)
    {
        gazes.ChangeIKState(npc, c.state, true);
        // Six seconds let the easing finish, so the weights can be compared with their end values.
        // The pause is still on and must not hold the easing up.
        World().StepFor(6);
        EXPECT_EQ(gaze.IsEnabled(), c.enabled) << Base::NameOf(c.state);
        EXPECT_EQ(gaze.Target() == data.playerHead.Get(), c.atTrainee) << Base::NameOf(c.state);
        EXPECT_FLOAT_EQ(gaze.headWeight, c.head) << Base::NameOf(c.state);
        EXPECT_FLOAT_EQ(animator.LayerWeight(layer), c.layerWeight) << Base::NameOf(c.state);
    }

    // A point of interest holds the eyes for two and a half seconds, give or take one, of the body's own time.
    World().Get<Pause::PauseManager>().Resume(1);
    Engine::Entity& poi = World().Create("Poi");
    gazes.LookAtPoi(npc, poi);
    // The hold lasts between 1.5 and 3.5 seconds. After 1.4 it must still be on, and after 1.4 +
    // 2.2 = 3.6 it must be over, whatever length was drawn.
    World().StepFor(1.4);
    EXPECT_EQ(gaze.Target(), &poi);
    World().StepFor(2.2);
    EXPECT_NE(gaze.Target(), &poi);
    EXPECT_TRUE(gaze.IsEnabled());
}

TEST_F(GuestEncounter, AnAnimatorStateThatCarriesAGazeSetsItOnEnteringAndOnLeavingOnlyWhenItHasAnExitState)
{
    using IKControls::IKState;
    Npc& npc = Browsing(Motive::Dependent);
    World().Get<Pause::PauseManager>().Pause(1);
    Engine::Animator& animator = npc.Animator();
    const Engine::Gaze& gaze = animator.GetEntity().Get<Engine::Gaze>();
    // Shrug has a state for entering and one for leaving; Point has the first alone. Both start
    // from None, which switches the gaze off, so the difference shows on leaving.
    animator.GetEntity().Add<IKControls::AnimationStateIK>("Shrug", IKState::None, IKState::LookPlayer);
    animator.GetEntity().Add<IKControls::AnimationStateIK>("Point", IKState::None);
    World().Step();
    ASSERT_TRUE(gaze.IsEnabled());

    // The events are raised by hand, so no animation has to play. The checks follow without a
    // step, which means the gaze must change within the event itself.
    animator.StateEntered.Raise("Wave");
    EXPECT_TRUE(gaze.IsEnabled()) << "a state that carries none";
    animator.StateEntered.Raise("Shrug");
    EXPECT_FALSE(gaze.IsEnabled());
    animator.StateLeft.Raise("Shrug");
    EXPECT_TRUE(gaze.IsEnabled());
    EXPECT_EQ(gaze.Target(), World().Get<IKControls::IKControlManager>().GetIKData(npc)->playerHead.Get());

    animator.StateEntered.Raise("Point");
    // With no exit state, leaving changes nothing and the gaze stays off.
    animator.StateLeft.Raise("Point");
    EXPECT_FALSE(gaze.IsEnabled());
}

TEST_F(GuestEncounter, AnAnswerWaitsForTheTraineeIsHeardAndOutlastsAPause)
{
    Npc& npc = Browsing(Motive::Dependent);
    Face(npc);
    Say(npc, "GroetPassend");
    EXPECT_FALSE(npc.ContactManager().Ready());
    ASSERT_TRUE(Until([&] { return VoiceOf(npc).IsSounding(); }, 8));
    // By the time the guest is heard, the trainee's own line must have ended, so the two do not
    // talk over each other.
    EXPECT_FALSE(World().Single<Player::PlayerBase>()->AudioSource()->IsPlaying());
    // A find result of 0 means that the clip's name begins with the asset id of the reaction, so
    // the right line is playing.
    EXPECT_EQ(VoiceOf(npc).Clip()->Name().find(npc.State().LastDialogReaction()->DialogAssetId), 0u);

    // The guest is already speaking when the pause begins. After 20 seconds it must go on with its
    // line instead of having lost it.
    World().Get<Pause::PauseManager>().Pause(1);
    World().StepFor(20);
    World().Get<Pause::PauseManager>().Resume(1);
    World().Step();
    EXPECT_TRUE(npc.SpeechManager().IsSpeaking());
    EXPECT_TRUE(VoiceOf(npc).IsSounding());
    // Part of the clip has been heard already, so its full length is enough time for the rest.
    EXPECT_TRUE(Until([&] { return npc.ContactManager().Ready(); }, VoiceOf(npc).Clip()->Length()));
    EXPECT_THAT(game->Failures(), testing::IsEmpty());
}

TEST_F(GuestEncounter, AMissingClipOrLineIsReportedAndTheExchangeStillEnds)
{
    Npc& npc = Browsing(Motive::Dependent);
    Face(npc);
    // Nothing has been said yet, so the machine has no reaction to look up.
    npc.SpeechManager().SpokenTo();
    npc.SpeechManager().Speak(0);
    EXPECT_TRUE(Until([&] { return npc.ContactManager().Ready(); }, 2));
    EXPECT_EQ(game->Failures().size(), 1u);

    // Changed in the middle of the lesson to a locale without lines. The exchange must still come
    // to its end and leave the guest ready again.
    World().Get<StageFramework::TrainingGlobals>().CurrentLocale.Locale = "xx_XX";
    Say(npc, "GroetPassend");
    EXPECT_TRUE(Until([&] { return npc.ContactManager().Ready(); }, 8));
}

TEST_F(GuestEncounter, ACougherHoldsBackInConversationAndStopsOnceHelped)
{
    Npc& npc = Browsing(Motive::Dependent, Characteristic::Cough);
    const auto coughs = [&] { return npc.Animator().GetBool("DoCough"); };
    ASSERT_TRUE(Until([&] { return coughs() && VoiceOf(npc).IsSounding(); }, 20));
    // The cough under way has to end first, or the next wait, which expects none, would find it at
    // once.
    ASSERT_TRUE(Until([&] { return !coughs(); }, 5));
    npc.SpeechManager().SpokenTo();
    // Steps through the whole 40 seconds without a cough. Once the conversation is reset, one
    // comes within 16, so the silence is no accident of timing.
    EXPECT_FALSE(Until(coughs, 40));
    npc.SpeechManager().ResetConversation();
    EXPECT_TRUE(Until(coughs, 16));
    npc.State().SetIsHelped(true);
    // The wait above ended with a cough just begun. One step after the help is set, that cough
    // must have stopped too.
    World().Step();
    EXPECT_FALSE(Until(coughs, 40));
}

TEST_F(GuestEncounter, AGuestKeepsItsUmbrellaUntilItAnswersSomeoneWhoHasHelped)
{
    Npc& npc = Browsing(Motive::Dependent, Characteristic::Umbrella);
    const auto holds = [&] { return npc.GetEntity().Get<Engine::Hands>().Held(Engine::Side::Left) != nullptr; };
    Face(npc);
    // The first answer comes before any help and the second after it. The check at the top of the
    // loop runs again in the second pass and so proves that the first answer left the umbrella in
    // hand.
    for (const bool isHelped : {false, true})
    {
        EXPECT_TRUE(holds());
        npc.State().SetIsHelped(isHelped);
        Say(npc, "GroetPassend");
        ASSERT_TRUE(Until([&] { return npc.ContactManager().Ready(); }, 15));
    }
    EXPECT_FALSE(holds());
    EXPECT_FALSE(npc.State().LeftHandOccupied());
}

TEST_F(GuestEncounter, WalkingAlongWaitsOutAFadeAndPutsBothAtTheProductEvenFromTheStreet)
{
    // Open is used without Browsing, because the guest must still be in the street when the walk
    // begins.
    Open({Role(kAmber, Motive::Dependent)});
    Npc& npc = *Lesson().Guests().at(0);
    ASSERT_FALSE(npc.State().IsInShop());
    // A fade is already running when following starts, so the walk along has to wait for it before
    // it can use the fader.
    StageFramework::ScreenFader::Instance(World())->PingPong(1);
    npc.State().SetIsFollowing(true);
    ASSERT_TRUE(Until([&] { return !npc.State().IsFollowing(); }, 15));

    const Vec3 product = npc.Guidance().FinalProductTarget().Position();
    // Both must end on walkable floor, with a point within 0.1, and within 2.6 of the product. The
    // height is left out by flattening the difference.
    for (const Vec3 place : {npc.NpcTransform().Position(), npc.PlayerTransform().Position()})
    {
        EXPECT_TRUE(World().Get<Engine::Navigation>().NearestPoint(place, 0.1f));
        EXPECT_LT(glm::length(Engine::Flattened(place - product)), 2.6f);
    }
    EXPECT_TRUE(npc.State().IsInShop());
    EXPECT_TRUE(npc.State().IsAtTargetLocation());
    // Nobody calls Face here: the walk along itself must leave the two placed so that contact
    // follows.
    EXPECT_TRUE(Until([&] { return npc.State().HadContact(); }, 1));
}

TEST_F(GuestEncounter, AGuestWhoStartsSearchingInTheStreetStillComesInAndTheRoundEnds)
{
    Open({Role(kAmber, Motive::Independent)});
    Npc& npc = *Lesson().Guests().at(0);
    ASSERT_FALSE(npc.State().IsInShop());
    // The phase is forced while the guest is outside, where a search would not normally begin.
    npc.State().SetPhase(PhaseType::Search);

    ASSERT_TRUE(Until([&] { return npc.State().IsInShop(); }, 30));
    // The time in the shop must really run: after one more second it has to exceed 0.5, which
    // would fail if the entry had gone unnoticed.
    World().StepFor(1);
    EXPECT_GT(npc.State().TimeInShop(), 0.5f);
    EXPECT_TRUE(Until([&] { return Lesson().HasResult(); }, 600));
    EXPECT_TRUE(npc.State().IsNpcDone());
}

TEST_F(GuestEncounter, WalkingAlongToAProductOffTheFloorOrPayingEmptyHandedChangesNothing)
{
    Npc& npc = Browsing(Motive::Dependent);
    std::vector<std::string> said;
    const Base::Subscription listening =
        World().GetLog().Written.Subscribe([&](const Engine::LogEntry& entry) { said.push_back(entry.text); });
    const Vec3 before = npc.NpcTransform().Position();
    // The product is moved to where no walkable floor is near, so no place can be found beside it.
    npc.Guidance().FinalProductTarget().GetEntity().SetPosition({200, 0, 200});
    npc.State().SetIsFollowing(true);
    ASSERT_TRUE(Until([&] { return !npc.State().IsFollowing(); }, 15));
    // The trouble is told in the log but is no failure: the list of failures must be empty at the
    // end of the test. The guest stays within 1.5 of where it was.
    EXPECT_THAT(said, Contains(HasSubstr("Couldn't find location near final destination")));
    EXPECT_LT(glm::distance(npc.NpcTransform().Position(), before), 1.5f);

    // The guest holds nothing, so there is nothing to put down. The call must neither fill its
    // hand nor report a failure.
    npc.Guidance().PlaceProductOnCounter();
    World().Step();
    EXPECT_FALSE(npc.State().RightHandOccupied());
    EXPECT_THAT(game->Failures(), testing::IsEmpty());
}

TEST_F(GuestEncounter, LeavingFromAnywhereFreesEverythingAndEndsTheRound)
{
    Npc& npc = Browsing(Motive::Dependent);
    Face(npc);
    Say(npc, "GroetPassend");
    // On top of the open conversation the guest takes a place in the payment line and the
    // reservation for updating occupation, so that leaving has several things to release.
    Waypoints().GetPaymentSpot(kAmber);
    Waypoints().TryReserveOccupationUpdater(kAmber);

    npc.Guidance().LeaveStore();
    EXPECT_FALSE(npc.SpeechManager().InConversation());
    // A 0 marks a free place in the line; otherwise the id of the waiting guest would stand there.
    EXPECT_THAT(Waypoints().Line(), testing::Each(0));
    // Another id can update the occupation only if the leaving guest has given its reservation
    // back.
    EXPECT_TRUE(Waypoints().UpdateOccupation({kHendrik, Target::Verrekijker}));
    EXPECT_TRUE(Until([&] { return Lesson().HasResult(); }, 1));
    EXPECT_FALSE(World().Get<Dialog::DialogController>().PickingOption);
    EXPECT_THAT(game->Failures(), testing::IsEmpty());
}

TEST_F(GuestEncounter, ASearchNearTheProductThatFindsNothingFreeGivesTheTokenBack)
{
    Npc& npc = Browsing(Motive::Dependent);
    // Every kind of target is marked as taken by another guest, so the search cannot find a free
    // one.
    Waypoints().FinalTargets.clear();
    for (const Target kind : Base::ValuesOf<Target>())
        Waypoints().FinalTargets.push_back({kHendrik, kind});
    npc.State().SetIsDirectToTarget(true);
    npc.State().HasFinalTargetAssigned = true;
    npc.StopAI();

    npc.Guidance().SetTargetTypes(TargetType::Wander);
    // A refused reservation shows that the search holds the token. The same call succeeds at the
    // end, which proves that the token was returned and not kept by a search without result.
    EXPECT_FALSE(Waypoints().TryReserveOccupationUpdater(kHendrik));
    ASSERT_TRUE(Until([&] { return !npc.Guidance().IsBusy(); }, 6));
    // With nothing free, the guest falls back on its own final product.
    EXPECT_EQ(npc.Guidance().CurrentTargetProduct(), &npc.Guidance().FinalProductTarget());
    EXPECT_TRUE(Waypoints().TryReserveOccupationUpdater(kHendrik));
}

TEST_F(GuestEncounter, BeingSentWhereItStandsCountsAsArrivingAndAFallbackWalkYieldsToANewerTarget)
{
    Npc& npc = Browsing(Motive::Dependent);
    npc.StopAI();
    NpcGuidance& guidance = npc.Guidance();
    // The target is put exactly where the guest stands, so there is no way to walk and no movement
    // that could bring about an arrival.
    guidance.CurrentTarget = World().Create("Here", {npc.NpcTransform().Position()});
    // In the second pass the guest has already arrived at this very target, and that must count as
    // arriving again.
    for (int i = 0; i < 2; ++i)
    {
        guidance.StartMoving();
        EXPECT_TRUE(Until([&] { return npc.State().IsAtLocation(); }, 1)) << i;
    }

    guidance.DoTempFallbackTarget(1);
    World().StepFor(2);
    EXPECT_EQ(guidance.CurrentTarget->Name(), "Here");
    guidance.DoTempFallbackTarget(1);
    // A newer target is set while the fallback is still running. When the fallback ends it must
    // not put "Here" back over the exit, as it rightly did in the case before.
    guidance.SetTargetTypes(TargetType::Exit);
    World().StepFor(2);
    EXPECT_EQ(guidance.CurrentTarget.Get(), &guidance.CurrentExitTarget());
}

TEST_F(GuestEncounter, AGuestWhoseProductIsSoldOutIsReportedAndTheRoundEndsWithoutIt)
{
    CastingGuestsRow late = Role(kHendrik, Motive::Independent);
    late.Target = Target::Skies;
    // The delay leaves time to remove the product before this guest looks for it.
    late.SpawnInterval = 10;
    Open({Role(kAmber, Motive::Independent), late});
    for (Products::Product* skis :
         World().Single<Products::ProductManager>()->Products().GetProductsViaTarget(Target::Skies))
        skis->Destroy();

    World().Get<Pause::PauseManager>().Pause(1);
    // The pause of 20 seconds is twice the interval of 10. If the interval ran on, the guest would
    // have come and its failure would be listed by now.
    World().StepFor(20);
    EXPECT_THAT(game->Failures(), testing::IsEmpty()) << "the pause holds the interval";
    World().Get<Pause::PauseManager>().Resume(1);

    ASSERT_TRUE(Until([&] { return Lesson().HasResult(); }, 400));
    EXPECT_THAT(game->Failures(), Contains(HasSubstr("Could not find final product target in store")));
    // The guest that failed is not counted, which leaves the one whose product was in stock.
    EXPECT_EQ(Lesson().Guests().size(), 1u);
}

TEST(GuestCast, AGuestWhoseModelCannotBePlacedIsLeftOutAndTheRoundStillEnds)
{
    ConfigDatabaseBase tables;
    tables.Recast(kLesson, {GuestEncounter::Role(kAmber, Motive::Independent),
                            GuestEncounter::Role(kHendrik, Motive::Independent)});
    App::Game game(App::GameOptions{.seed = 3, .content = std::make_shared<ConfigDatabase>(std::move(tables))});
    // Replaces the guest's model with one that throws while it is built. This has to happen after
    // the game exists and before the lesson is entered, so the test cannot use Open, which does
    // both.
    game.GetWorld().Get<Engine::Templates>().Define("guests/hendrik_model", "Hendrik_Prefab",
                                                    [](Entity&) { throw Base::Error("The model is damaged."); });
    App::OpenLessonDoor(game, kLesson);

    const auto lesson = [&] { return game.GetWorld().Single<Score::LessonManager>(); };
    // The lesson manager may not exist for the first steps, so the handle is tested before its
    // result is asked for.
    ASSERT_TRUE(game.GetWorld().StepUntil([&] { return lesson() && lesson()->HasResult(); }, 600));
    EXPECT_EQ(lesson()->Guests().size(), 1u);
    // The expected number has to drop from 2 to 1 as well, or the round would go on waiting for a
    // guest that cannot come.
    EXPECT_EQ(lesson()->TotalNumberOfGuests, 1);
    EXPECT_THAT(game.Failures(), Contains(HasSubstr("The guest Hendrik cannot come")));
}

TEST_F(GuestEncounter, ARoundWhoseEveryGuestFailsStoresNoResult)
{
    CastingGuestsRow late = Role(kHendrik, Motive::Independent);
    late.Target = Target::Skies;
    late.SpawnInterval = 5;
    Open({late});
    for (Products::Product* skis :
         World().Single<Products::ProductManager>()->Products().GetProductsViaTarget(Target::Skies))
        skis->Destroy();

    // The guest is due after 5 seconds, so 60 leave ample time for a result to turn up wrongly.
    EXPECT_FALSE(Until([&] { return Lesson().HasResult(); }, 60));
    // The failure proves that the guest's turn did come. Without this check, a round still waiting
    // for its guest would pass as well.
    EXPECT_THAT(game->Failures(), Contains(HasSubstr("Could not find final product target in store")));
    EXPECT_THAT(Lesson().Guests(), testing::IsEmpty());
}

} // namespace
} // namespace Guest
