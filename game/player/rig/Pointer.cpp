/*
 * Casts one ray through the middle of the view and turns what it hits into hover and selection
 * calls. `TrackCrossHair` does the cast, `TrackSelectedObject` moves the hover, `HandleSelected`
 * starts or ends a selection, and the crosshair shows the outcome. Taps cast a ray of their own
 * but share the selection, so at most one thing is hovered and one selected.
 */
#include "game/player/rig/Pointer.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/player/objects/PersonObjects.h"
#include "stage/navigation/Navigator.h"

using namespace Engine;
using namespace ObjectInteraction;

namespace Player
{
namespace
{

// Length of the single ray for people and things alike; things farther off than
// `interactionDistance` are dropped after the hit.
constexpr float kNpcReachMetres = 100;

} // namespace

bool Pointer::IsInteractionInputDown(World& world, bool single)
{
    const Input& input = world.Get<Input>();
    if (StageFramework::IsTouchControlled(world))
        return input.CurrentTap().has_value();
    // A key counts as let go in the very frame it goes up.
    const auto isDown = [&](Key key) { return single ? input.WentDown(key) : input.IsHeld(key) && !input.WentUp(key); };
    return isDown(Key::MouseLeft) || isDown(Key::E);
}

void Pointer::TrackCrossHair()
{
    World& world = _owner.GetWorld();
    const Camera* camera = Camera::Main(world);
    if (!camera)
        return;

    // A spent press stays spent until every interaction input is up; the next press then selects
    // again.
    _isPressSpent = _isPressSpent && IsInteractionInputDown(world, false);
    auto result = TrackObjectReturn::None;
    if (const auto hit =
            world.Get<Physics>().CastRay(camera->ViewportRay({0.5f, 0.5f}), kNpcReachMetres, pointerLayerMask))
    {
        if (hit->collider->HasTag("Npc"))
            result = TrackSelectedObject(hit->collider->GetEntity(), true);
        // A person who yields nothing in the first try gets a second one as an ordinary thing, if
        // near enough.
        if (result == TrackObjectReturn::None && hit->distance <= interactionDistance)
            result = TrackSelectedObject(hit->collider->GetEntity(), false);
    }

    // In the frame of a release the crosshair is left alone; it turns normal in the next one if
    // the ray still finds nothing.
    if (result == TrackObjectReturn::None && GetActiveObject())
        ReleaseObjects();
    else if (crosshair)
        ShowInCrosshair(result);
}

void Pointer::OnSimpleTap(Vec2 screenPoint)
{
    World& world = _owner.GetWorld();
    const Camera* camera = Camera::Main(world);
    if (!camera)
        return;
    const auto hit =
        world.Get<Physics>().CastRay(camera->ScreenRay(screenPoint), interactionDistance, pointerLayerMask);
    // A tap on something that is not selectable leaves the present selection as it is.
    if (Entity* picked = hit ? &hit->collider->GetEntity() : nullptr; picked && picked->Find<ISelectable>())
        HandleSelected(picked, picked->Find<ObjectNPC>(), true);
}

void Pointer::ReleaseObjects()
{
    DeSelect();
    UnHover();
}

Pointer::TrackObjectReturn Pointer::TrackSelectedObject(Entity& hit, bool isNpc)
{
    ObjectNPC* npc = isNpc ? hit.Find<ObjectNPC>() : nullptr;
    IHover* hover = hit.Find<IHover>();
    // The hover calls are made only when the ray moves to another entity, not in each frame it
    // rests on one.
    if (_hovered != &hit)
    {
        UnHover();
        if (hover)
        {
            _hovered = hit;
            hover->OnHover();
            if (npc)
                OnNpcHovered.Raise(*npc);
        }
    }

    const ISelectable* selectable = hit.Find<ISelectable>();
    // A selectable without a scene object is treated as not selectable.
    const bool isSelectable = selectable && selectable->SceneObject();
    bool isHovering = hover;
    // Under touch control a thing is selected by tapping it, wherever the crosshair is.
    if (!isTouchControlled || npc)
        isHovering |= HandleSelected(isSelectable ? &hit : nullptr, npc, false);

    if (isHovering && isSelectable)
        return TrackObjectReturn::Selectable;
    return isHovering || isSelectable ? TrackObjectReturn::Hover : TrackObjectReturn::None;
}

bool Pointer::HandleSelected(Entity* selectable, ObjectNPC* npc, bool isSimpleTap)
{
    const bool isPressed = !_isPressSpent && IsInteractionInputDown(_owner.GetWorld(), false);
    // A selection lasts only while the input is down, and passing null ends it. A tap stands in
    // for the press on things, but a person still needs the input itself.
    if (!selectable || !(isPressed || (isSimpleTap && !npc)))
    {
        DeSelect();
        return false;
    }
    // Nothing lifts a tap's selection while the crosshair rests on the thing, so a new tap must count anew.
    const bool isTappedAgain = isSimpleTap && selectable->Get<ISelectable>().HoldNormalizedTime() == 0;
    // Without this check, a held button would select the same thing anew each frame.
    if (_selected != selectable || isTappedAgain)
    {
        DeSelect();
        // Stored before the calls below, so that a listener asking `GetActiveObject` already gets
        // the new thing.
        _selected = selectable;
        selectable->Get<ISelectable>().OnSelected();
        if (npc)
            OnNpcSelected.Raise(*npc);
    }
    return true;
}

void Pointer::ShowInCrosshair(TrackObjectReturn result)
{
    using enum UI::Crosshair::CrosshairState;
    const ISelectable* selected = _selected ? _selected->Find<ISelectable>() : nullptr;
    const bool isSelectable = result == TrackObjectReturn::Selectable;

    // The order matters: a thing to be held shows its progress, such as 0.5 halfway, before the
    // plain clicked state is considered, and any selection wins over a hover.
    if (result == TrackObjectReturn::None)
        crosshair->SetState(Normal, false, false);
    else if (isSelectable && selected && selected->SelectionType() == SELECTTYPE::HOLD)
        crosshair->SetFillAmount(selected->HoldNormalizedTime(), true);
    else if (selected)
        crosshair->SetState(SelectableClicked, false, false);
    else if (_hovered)
        crosshair->SetState(isSelectable ? HoverSelectable : Hover, false, false);
}

void Pointer::UnHover()
{
    // The handle is cleared before the call, so a listener that releases again finds nothing left
    // to do.
    if (Entity* entity = std::exchange(_hovered, nullptr))
        if (auto* hover = entity->Find<IHover>())
            hover->OnUnHover();
}

void Pointer::DeSelect()
{
    if (Entity* entity = std::exchange(_selected, nullptr))
        if (auto* selectable = entity->Find<ISelectable>())
            selectable->OnDeSelected();
}

} // namespace Player
