/*
 * Brings a guest to life and connects its parts to the world. The template supplies only a body;
 * `InitNpc` then builds state, dialog, speech, contact, guidance and cough in an order in which
 * each finds what it needs, registers the guest with the world's services and starts the AI. From
 * then on `OnUpdate` drives contact and the time in the shop, while dialog calls pass through the
 * state machine to the trainer backend. `_isInitialized` guards the callbacks that can arrive
 * before or after that span.
 */
#include "game/guests/Npc.h"

#include "backend/TrainerBackend.h"
#include "base/Text.h"
#include "engine/ai/AiClient.h"
#include "engine/animation/Gaze.h"
#include "engine/animation/LipSync.h"
#include "engine/audio/AudioSource.h"
#include "game/guests/CoughPlayer.h"
#include "game/guests/NpcSpeechManager.h"
#include "game/guests/Pickups.h"
#include "game/guests/Services.h"
#include "game/guests/ai/NpcContext.h"
#include "game/guests/aids/GuidanceLines.h"
#include "game/guests/contact/ContactManager.h"
#include "game/guests/contact/ConversationBlocker.h"
#include "game/guests/contact/VisionController.h"
#include "game/guests/ik/IKControlManager.h"
#include "game/guests/walking/AgentController.h"
#include "game/guests/walking/NpcGuidance.h"
#include "game/player/events/PauseManager.h"
#include "game/player/rig/PlayerBase.h"
#include "game/scoring/LessonManager.h"
#include "game/scoring/ScoreManager.h"
#include "stage/BundleNames.h"
#include "stage/TrainingGlobals.h"
#include "stage/helpers/Utilities.h"
#include "stage/loading/ResourceHelper.h"

namespace Guest
{
namespace
{

constexpr float kMaxEyeYawDegrees = 30;

// Expects the trainer backend to be set in the globals before the first guest is initialised.
Zel::Trainer::Backend::TrainerBackend& BackendOf(Engine::World& world)
{
    return *world.Get<StageFramework::TrainingGlobals>().TrainerBackend;
}

} // namespace

Npc::Npc(Body body) : _body(std::move(body)) {}

// Defined here because the header only forward-declares most of the parts held by `unique_ptr`,
// and deleting them needs their full types.
Npc::~Npc() = default;

void Npc::OnCreate()
{
    // Keeps the guest where it was placed until `InitNpc` enables walking.
    _body.locomotion->SetEnabled(false);
}

void Npc::OnStart()
{
    // `InitNpc` may already have run by now; its AI must then keep going.
    if (!_isInitialized)
        StopAI();
}

void Npc::InitNpc(GuestPm guest)
{
    Engine::World& world = GetWorld();
    // Id and name are copied first because `guest` is moved into the state further down.
    _id = guest.GuestId;
    _name = guest.Guest;
    // Measured in the pose of this moment and not updated later.
    _height = Animator().BoneEntity(Engine::Bone::Head).Position().y;

    auto& gaze = Animator().GetEntity().Get<Engine::Gaze>();
    gaze.maxEyeYaw = kMaxEyeYawDegrees;
    gaze.maxEyeYawTowardsNose = kMaxEyeYawDegrees;
    gaze.headWeight = 1;
    Animator().GetEntity().Get<Engine::LipSync>().SetSource(*_body.voice);

    _state = std::make_unique<NpcState>(world, std::move(guest));
    // A lesson has to be current: both the dialog and the score rules are made for its id.
    const std::string lessonId = CurrentLessonId(world).value();
    _dialogStateMachine = BackendOf(world).CreateDialogStateMachine(*_state, lessonId);

    // The player's entity is looked up once and kept, together with the vision controller found
    // beneath it.
    _player = Handle<Player::PlayerBase>(world.Single<Player::PlayerBase>())->PlayerTransform.CurrentValue;
    _playerVision = _player->FindInChildren<Guest::VisionController>();
    _body.locomotion->SetEnabled(true);

    _speech = std::make_unique<NpcSpeechManager>(Animator(), *_body.voice, *this);
    world.Get<Score::ScoreManager>().Register(std::make_unique<Score::ScoreRulesManager>(world, lessonId, this));
    _contact = std::make_unique<Guest::ContactManager>(*this);
    _conversationBlocker = std::make_unique<ConversationBlocker>(*this);
    _guidance = std::make_unique<NpcGuidance>(*this);
    // The locomotion must know its guidance before the first targets are set on the next line.
    _body.locomotion->RegisterNpcGuidance(*_guidance);
    _guidance->SetTargetTypes(TargetType::Wander);
    // The constructor reads the trait from `State` and may start a routine that asks the speech
    // manager, so both have to exist already.
    _cough = std::make_unique<Guest::CoughPlayer>(*this, *_body.voice);
    if (const auto trait = _state->Characteristic())
        PickUpItem(*trait);
    GetLog().Info("Npc " + _name + " Initialized");

    // The guest becomes known to others only now, when a listener can ask it for any of its parts.
    world.Get<IKControls::IKControlManager>().Register(*this);
    Handle<Entity>(world.FindByTag("GameController"))->Get<Score::LessonManager>().Register(*this);
    world.Get<NpcEvents>().Initialized.Raise(*this);
    world.Get<Player::ObserverHandler>().Subscribe(*this, Player::ObservableType::PlayerMoved);
    Listen(world.Get<Pause::PauseManager>().OnPauseChange, [this](bool isPaused) { OnTogglePause(isPaused); });
    // Set before the AI starts, since decisions use parts that may only be asked for once this is
    // true.
    _isInitialized = true;
    StartAI();
}

void Npc::StartAI()
{
    // The context comes first, because the clients begin to decide right after it.
    GetEntity().Get<NpcContextProvider>().Init();
    for (Engine::AiClient* client : GetEntity().FindAllInChildren<Engine::AiClient>())
        client->StartDeciding();
}

void Npc::StopAI()
{
    for (Engine::AiClient* client : GetEntity().FindAllInChildren<Engine::AiClient>())
        client->StopDeciding();
}

void Npc::OnUpdate()
{
    // Until `InitNpc` has run, `_contact` and `_state` are null.
    if (!_isInitialized)
        return;
    _contact->Update();
    // Time outside the shop and during a pause does not count. Five seconds in the shop with a
    // pause of two among them add three.
    if (_state->IsInShop() && !IsGamePaused(GetWorld()))
        _state->SetTimeInShop(_state->TimeInShop() + GetTime().Delta());
}

void Npc::OnDestroy()
{
    // Cleared first, so that a pause event or an update during the teardown no longer reaches the
    // parts. The rest also runs for a guest that was never initialised.
    _isInitialized = false;
    Engine::World& world = GetWorld();
    GuidanceLines::Unregister(*this);
    world.Get<NpcEvents>().Destroyed.Raise(*this);
    world.Get<IKControls::IKControlManager>().UnRegister(*this);
    world.Get<Player::ObserverHandler>().Unsubscribe(*this, Player::ObservableType::PlayerMoved);
}

Entity& Npc::NpcTransform() const
{
    return _body.locomotion->Root();
}

std::string Npc::VoiceBundle() const
{
    const auto& globals = GetWorld().Get<StageFramework::TrainingGlobals>();
    // The locale is read on each call, so a change of language applies from the next clip on.
    return StageFramework::BundleNames::GuestVoice(_name, globals.CurrentLocale.Locale);
}

std::vector<DialogOptionPm> Npc::GetDialogOptions()
{
    auto options = BackendOf(GetWorld()).GetDialogOptions(*_dialogStateMachine, *_state);
    // Shuffled before it is stored, so the state remembers the options in the order in which the
    // trainee sees them.
    StageFramework::Utilities::Shuffle(options, GetRandom());
    _state->SetLastDialogOptions(options);
    return options;
}

void Npc::DialogOptionChoosen(const DialogOptionPm& option)
{
    // This moves the dialog on, and `GetNpcReaction` then reads the answer from the new position.
    // Calling them the other way round would give the answer to an earlier line.
    _dialogStateMachine->Transition(option.DialogId);
}

DialogOptionPm Npc::GetNpcReaction()
{
    DialogOptionPm reaction = BackendOf(GetWorld()).GetDialogReaction(*_dialogStateMachine, *_state);
    _state->SetLastDialogReaction(reaction);
    return reaction;
}

bool Npc::IsMidConversation() const
{
    return !_dialogStateMachine->IsAtStart();
}

void Npc::ResetDialog()
{
    LogInfo("[NPC] dialog state machine reset.");
    _dialogStateMachine->Reset();
}

void Npc::ToggleConversationBlocker(bool isActive)
{
    _conversationBlocker->ToggleNavigationBlock(isActive);
}

void Npc::PickUpItem(Characteristic characteristic)
{
    // A trait without an item passes through the loop with no effect.
    for (const TraitItem& item : kTraitItems)
    {
        if (item.trait != characteristic)
            continue;
        // Runs when the prefab has been placed. If that fails, the hand stays free and the state
        // does not claim otherwise.
        const auto hold = [this](Entity* placed) {
            if (!placed)
                return;
            GetEntity().Get<Engine::Hands>().PickUp(Engine::Side::Left, placed->Get<Engine::Holdable>());
            _state->SetLeftHandOccupied(true);
        };
        Resources(GetWorld()).AddPrefabToScene(StageFramework::BundleNames::Items, item.name, GetEntity(), true, hold);
    }
}

void Npc::UpdateTriggered(Player::ObservableType /*observableType*/, Npc* /*fromNpc*/)
{
    // Before the first contact there is no conversation whose blocker should follow the player.
    if (_state->HadContact())
        _conversationBlocker->RepositionBlock();
}

void Npc::OnTogglePause(bool isPaused)
{
    // The guidance exists only from `InitNpc` on.
    if (_isInitialized)
        _guidance->TogglePause(isPaused);
}

} // namespace Guest
