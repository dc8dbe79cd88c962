/*
 * Turns wishes such as walking to a point, using a thing or answering a guest into input on
 * `controls`, a frame at a time. The routines loop over TurnTowards and StepTowards and give up
 * quietly on game time, while waiting for a widget runs on real time and throws. A conversation
 * goes from Address, which brings up the options, through FindOption to Choose, which clicks one
 * and waits out the answer. StepTowards keeps its progress and its dodge in members shared by all
 * walks, so only one walk may drive it at a time.
 */
#include "tools/playtest/Trainee.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/navigation/Navigation.h"
#include "engine/place/Place.h"
#include "engine/ui/Ui.h"
#include "game/guests/Npc.h"
#include "game/guests/NpcSpeechManager.h"
#include "game/guests/contact/ContactManager.h"
#include "game/guests/contact/VisionController.h"
#include "game/player/dialog/PlayerInteraction.h"
#include "game/player/hud/PlayerUIManager.h"
#include "game/player/objects/InteractObject.h"
#include "game/player/rig/FPSLookController.h"
#include "game/player/rig/PlayerBase.h"

using namespace Engine;
using Base::NextFrame;
using Base::Seconds;

namespace Playtest
{
namespace
{

constexpr float kFastestTurnDegreesPerSecond = 300;
constexpr float kTalkingDistanceMetres = 1.6f;
constexpr double kGiveUpWalkingSeconds = 30;
constexpr double kGiveUpLookingSeconds = 3;
constexpr double kGiveUpWaitingSeconds = 40;
constexpr double kReadingSeconds = 0.6;

float FlatDistance(Vec3 a, Vec3 b)
{
    return glm::length(Flattened(a - b));
}

Vec3 FaceOf(const Guest::Npc& guest)
{
    return guest.VisionController().HeadTransform->Position() - 0.08f * kUp;
}

// Null, an inactive entity and a guest outside the shop all count as absent. The loops ask again
// after each frame, before they touch the guest, because it may leave while they wait.
bool IsPresent(const Guest::Npc* guest)
{
    return guest && guest->GetEntity().IsActive() && guest->State().IsInShop();
}

} // namespace

Player::PlayerBase& Trainee::Rig() const
{
    return *Handle(_world.Single<Player::PlayerBase>());
}

Vec3 Trainee::Feet() const
{
    return Rig().Body().Position();
}

float Trainee::TurnTowards(Vec3 point)
{
    const Entity& head = Rig().Head();
    const Vec3 now = ToEuler(head.Rotation());
    const Vec3 wanted = ToEuler(Facing(point - head.Position()));
    const Vec2 pitchRange = Handle(_world.Single<Player::FPSLookController>())->yAxisRange;
    // The goal is clamped to what the head can reach, so a point too high or too low counts as
    // reached at the limit. Otherwise LookAt would spend its whole time-out on it.
    const float pitch = glm::clamp(AngleBetween(0.0f, wanted.x), pitchRange.x, pitchRange.y);
    const Vec2 left{AngleBetween(now.y, wanted.y), AngleBetween(now.x, pitch)};

    // Part of the way each frame, which settles at any look speed.
    const float most = kFastestTurnDegreesPerSecond * _world.GetTime().Delta();
    // At 60 frames a second the cap is 300 / 60 = 5 degrees: with 30 degrees left, 0.4 * 30 = 12
    // is cut to 5, and from 12.5 degrees down the 0.4 takes over and eases the turn out.
    controls.Turn(glm::clamp(0.4f * left, -most, most));
    // Measured before this frame's turn, so the caller learns of its effect one frame later.
    return glm::length(left);
}

void Trainee::StepTowards(Vec3 point, bool looksAhead)
{
    constexpr double kStuckSeconds = 0.8;
    constexpr double kDodgeSeconds = 0.5;
    const Vec3 corner = NextCorner(point);
    Vec3 direction = AroundPeople(Normalized(Flattened(corner - Feet())));
    // The view follows the path and not the steered direction, so going around people does not
    // swing the head.
    if (looksAhead)
        TurnTowards(Rig().Head().Position() + 5.0f * Normalized(Flattened(corner - Feet())) - 0.4f * kUp);

    // More than half a second since the last call means a new walk, whose standing still until now
    // must not count as being stuck.
    const bool wasStanding = Now() - std::exchange(_lastStepSeconds, Now()) > kDodgeSeconds;
    // Negative for the first 0.8 seconds after progress, then positive while dodging. With
    // progress last noted at 10.0, the path is followed until 10.8 and the dodge until 11.3, when
    // the count starts over and the path gets another try.
    const double stuckFor = Now() - _lastProgressSeconds - kStuckSeconds;
    // Distance covered counts as progress only before the dodge begins, so the dodge's own
    // movement does not cut it short.
    if (wasStanding || stuckFor > kDodgeSeconds || (stuckFor < 0 && FlatDistance(Feet(), _lastProgressPlace) > 0.3f))
    {
        _lastProgressPlace = Feet();
        _lastProgressSeconds = Now();
        // Chosen ahead of need and then kept, so that a dodge holds one direction. It lies at
        // least 60 degrees off the direction wanted now.
        _dodge = AxisAngle(kUp, random.Real(60, 300)) * direction;
    }
    else if (stuckFor > 0)
    {
        direction = _dodge;
    }

    // Movement input is relative to the view, so the world direction is turned back by the head's
    // yaw.
    const Vec3 relative = AxisAngle(kUp, -YawOf(Rig().Head().Forward())) * direction;
    controls.Move({relative.x, relative.z});
}

// Corners within 0.35 are passed over, or the walk would hang on the one it stands on. Without a
// mesh, a path or a corner further off, the goal itself is the next corner.
Vec3 Trainee::NextCorner(Vec3 goal) const
{
    if (const auto& mesh = _world.Get<Navigation>().Mesh())
        for (const Vec3 corner : mesh->FindPath(Feet(), goal))
            if (FlatDistance(corner, Feet()) > 0.35f)
                return corner;
    return goal;
}

// Only guests ahead push, each to the side away from it. One on the left adds 1.2 to the right
// against 1 forward, a heading about 50 degrees off; one on either side cancel out, and the way
// stays straight.
Vec3 Trainee::AroundPeople(Vec3 direction) const
{
    const Vec3 right = glm::cross(kUp, direction);
    Vec3 steered = direction;
    for (const Collider* other :
         _world.Get<Physics>().OverlapSphere(Feet() + 0.5f * direction, 0.8f, MaskOf(kBounceLayer)))
        if (const Vec3 away = Flattened(Feet() - other->GetEntity().Position());
            other->HasTag("Npc") && glm::dot(away, direction) < 0)
            steered += std::copysign(1.2f, glm::dot(away, right)) * right;
    return Normalized(steered);
}

Routine Trainee::LookAt(Vec3 point)
{
    for (const double end = Now() + kGiveUpLookingSeconds; TurnTowards(point) > 0.3f && Now() < end;)
        co_await NextFrame();
    controls.LetGo();
    co_await NextFrame();
}

Routine Trainee::WalkTo(Vec3 point, float closeEnoughMetres)
{
    for (const double end = Now() + kGiveUpWalkingSeconds;
         FlatDistance(Feet(), point) > closeEnoughMetres && Now() < end;)
    {
        StepTowards(point, true);
        co_await NextFrame();
    }
    controls.LetGo();
    co_await Seconds(0.2);
}

Routine Trainee::Use(Handle<Entity> thing)
{
    if (TakeBackTheCrosshair())
        co_await NextFrame();
    const Vec3 middle = thing->Global().Apply(thing->Get<Collider>().Centre());
    // The head tilts only so far, so what lies on the floor is looked at from further away.
    const float distance = std::max(1.6f, 2.1f * std::abs(middle.y - Rig().Head().Position().y));
    // Too near a thing, the trainee first backs off. For one 1.6 below the eyes the distance is
    // 2.1 * 1.6 = 3.36, so from closer than 2.36 it walks away before it looks.
    if (const float near = FlatDistance(Feet(), middle); near < distance - 1)
        co_await WalkTo(middle + Normalized(Flattened(Feet() - middle)) * distance);
    co_await WalkTo(middle, distance + 0.2f);
    co_await LookAt(middle);

    const auto* selectable = thing->Find<ObjectInteraction::ISelectable>();
    const bool mustHold = selectable && selectable->SelectionType() == ObjectInteraction::SELECTTYPE::HOLD;
    controls.Hold(true);
    co_await Seconds(0.1 + (mustHold ? ObjectInteraction::BaseObjectSelectable::HOLDTIME : 0));
    controls.Hold(false);
    co_await NextFrame();
}

Routine Trainee::UntilUsable(std::string path)
{
    // On real time, because the error popup all but stops the game's.
    const double end = _world.GetTime().RealSeconds() + kGiveUpWaitingSeconds;
    // The widget is looked up anew each frame, so one that does not exist yet is waited for like
    // one that is disabled.
    for (const Widget* widget = nullptr; !(widget = _world.Get<Ui>().Find(path)) || !widget->IsUsable();)
    {
        if (_world.GetTime().RealSeconds() > end)
            throw Base::InvalidOperationError("The trainee could not work \"" + path + "\".");
        co_await NextFrame();
    }
}

Routine Trainee::Click(std::string path)
{
    co_await UntilUsable(path);
    _world.Get<Ui>().Click(path);
    co_await NextFrame();
}

Routine Trainee::Type(std::string path, std::string text)
{
    co_await UntilUsable(path);
    _world.Get<Ui>().Type(path, text);
    co_await NextFrame();
}

// Tries nine places in an arc about the guest's front and takes the cheapest, by length of the way
// plus 0.015 for each degree off the front. A walk of 4 to a place at 60 degrees costs 4.9 and
// beats a walk of 5 to the front. When none will do, the answer is the guest's own position.
Vec3 Trainee::PlaceToStandBy(const Guest::Npc& guest) const
{
    const Entity& body = guest.NpcTransform();
    const auto& mesh = *_world.Get<Navigation>().Mesh();
    auto& physics = _world.Get<Physics>();

    Vec3 best = body.Position();
    float lowestCost = 1e9f;
    for (int degrees = -120; degrees <= 120; degrees += 30)
    {
        const Vec3 side = AxisAngle(kUp, static_cast<float>(degrees)) * body.Forward();
        const auto place = mesh.NearestPoint(body.Position() + kTalkingDistanceMetres * side, 0.4f);
        if (!place || !physics.OverlapSphere(*place, 0.65f, MaskOf(kBounceLayer)).empty())
            continue;
        const std::vector<Vec3> way = mesh.FindPath(Feet(), *place);
        float cost = 0.015f * static_cast<float>(std::abs(degrees));
        for (std::size_t i = 1; i < way.size(); ++i)
            cost += glm::distance(way[i - 1], way[i]);

        const Vec3 eyes = *place + kUp * Rig().PlayerHeadHeight.CurrentValue;
        const auto seen = physics.CastRay({eyes, Normalized(FaceOf(guest) - eyes)});
        // A blocked view makes a place a last resort without ruling it out. The player's own body
        // does not count as blocking, since it may stand in the line now.
        if (!seen || (!seen->collider->HasTag("Npc") && !seen->collider->HasTag("Player")))
            cost += 10;
        // A place with no way to it would cost little more than its angle and win, so it is left
        // out.
        if (!way.empty() && cost < lowestCost)
        {
            lowestCost = cost;
            best = *place;
        }
    }
    return best;
}

Routine Trainee::Address(Handle<Guest::Npc> guest)
{
    constexpr double kRethinkSeconds = 0.4;
    constexpr double kEyeContactSeconds = 0.45;
    const double end = Now() + kGiveUpWalkingSeconds;
    Vec3 place{0};
    double nextRethink = 0;
    double contactSince = Now();

    while (IsPresent(guest) && !guest->State().IsExpelled() && !IsChoosing() && Now() < end)
    {
        if (Now() >= nextRethink)
        {
            place = PlaceToStandBy(*guest);
            nextRethink = Now() + kRethinkSeconds;
        }
        const float distance = FlatDistance(Feet(), guest->NpcTransform().Position());
        const bool isInContact = guest->ContactManager().InContact() && distance < 2.6f;
        // Within 5 the eyes stay on the face, and beyond that StepTowards looks along the path, so
        // the two never both turn the view in one frame.
        if (distance < 5)
            TurnTowards(FaceOf(*guest));
        if (isInContact || FlatDistance(Feet(), place) < 0.25f)
            controls.Move(Vec2(0));
        else
            StepTowards(place, distance >= 5);

        // Any break in contact starts the count again: the 0.45 seconds must be unbroken.
        if (!isInContact)
            contactSince = Now();
        if (Now() - contactSince > kEyeContactSeconds && guest->ContactManager().Ready() &&
            _world.Single<Player::PlayerInteraction>()->FocusedNpc() == guest)
        {
            controls.Interact();
            // Winding the count back by half spaces out repeated presses: the next can come after
            // another 0.225 seconds, not on the next frame.
            contactSince = Now() - kEyeContactSeconds / 2;
        }
        co_await NextFrame();
    }
    controls.LetGo();
    if (IsChoosing())
        co_await Seconds(kReadingSeconds);
    // Asked again because the panel may have closed during the reading pause.
    if (IsChoosing())
        Moment.Raise("options");
}

bool Trainee::TakeBackTheCrosshair()
{
    const auto* look = _world.Single<Player::FPSLookController>();
    if (!look || IsChoosing() || look->CurrentLookMode() != Player::FPSLookController::LookMode::Cursor)
        return false;
    _world.Get<Input>().PressAndRelease(Key::RightBracket);
    return true;
}

bool Trainee::IsChoosing() const
{
    const auto* interaction = _world.Single<Player::PlayerInteraction>();
    return interaction && interaction->IsDialogOpen();
}

const std::vector<DialogOptionPm>& Trainee::Options() const
{
    return Handle(_world.Single<UI::PlayerUIManager>())->DialogPanel->CurrentOptions();
}

// An id shorter than the wanted start never matches, and an empty start matches the first option.
std::optional<std::size_t> Trainee::FindOption(std::string_view idStart) const
{
    for (std::size_t index = 0; index < Options().size(); ++index)
        if (Base::EqualsIgnoreCase(std::string_view(Options()[index].DialogId).substr(0, idStart.size()), idStart))
            return index;
    return std::nullopt;
}

Routine Trainee::Choose(std::size_t option)
{
    // Kept from before the click, since the focus may move on while the answer plays.
    const Handle guest = _world.Single<Player::PlayerInteraction>()->FocusedNpc();
    _world.Get<Ui>().Click("Dialog/options/" + std::to_string(option));
    co_await NextFrame();

    const double end = Now() + kGiveUpWaitingSeconds;
    double answerSeconds = 0;
    while (IsPresent(guest) && Now() < end && (guest->SpeechManager().InConversation() || guest->State().IsFollowing()))
    {
        TurnTowards(FaceOf(*guest));
        // Only time spent speaking is added up, and `before` holds the sum without this frame. The
        // sum crosses 1 just once, so a choice raises one moment at most.
        const double before = std::exchange(
            answerSeconds, answerSeconds + (guest->SpeechManager().IsSpeaking() ? _world.GetTime().Delta() : 0));
        if (before < 1 && answerSeconds >= 1)
            Moment.Raise("answer");
        co_await NextFrame();
    }
    controls.LetGo();
}

Routine Trainee::Say(Handle<Guest::Npc> guest, std::string idStart)
{
    co_await Address(guest);
    // Address can give up without a word, so the options are read only when a panel is open. No
    // panel and no such option end in the same exception.
    const auto option = IsChoosing() ? FindOption(idStart) : std::nullopt;
    if (!option)
        throw Base::InvalidOperationError("The trainee could not say " + idStart + ".");
    co_await Choose(*option);
}

} // namespace Playtest
