#pragma once

#include "engine/physics/Physics.h"
#include "game/player/hud/Crosshair.h"

namespace ObjectInteraction
{
class ObjectNPC;
}

namespace Player
{

/// The ray through the middle of the view: it hovers and selects what it rests on, and shows that in the crosshair.
class Pointer
{
public:
    explicit Pointer(Engine::Component& owner) : _owner(owner) {}

    Engine::Handle<UI::Crosshair> crosshair;
    Engine::LayerMask pointerLayerMask = Engine::kDefaultRayLayers;
    /// The reach for things. People can be pointed at from across the shop.
    float interactionDistance = 4;
    bool isTouchControlled = false;

    Base::Event<ObjectInteraction::ObjectNPC&> OnNpcHovered;
    Base::Event<ObjectInteraction::ObjectNPC&> OnNpcSelected;

    /// The left mouse button or E, held or with `single` just pressed. Under touch control, a tap.
    [[nodiscard]] static bool IsInteractionInputDown(Engine::World& world, bool single);

    /// What is selected, else what is hovered, else null.
    [[nodiscard]] Engine::Entity* GetActiveObject() const { return _selected ? _selected : _hovered; }

    void TrackCrossHair();
    void OnSimpleTap(Engine::Vec2 screenPoint);
    void ReleaseObjects();
    /// A press that is down now selects nothing: it has already worked a screen.
    void SpendCurrentPress() { _isPressSpent = IsInteractionInputDown(_owner.GetWorld(), false); }
    /// Forgets them without telling them.
    void ClearSelections() { _selected = _hovered = nullptr; }

private:
    enum class TrackObjectReturn
    {
        None,
        Hover,
        Selectable
    };

    TrackObjectReturn TrackSelectedObject(Engine::Entity& hit, bool isNpc);
    bool HandleSelected(Engine::Entity* selectable, ObjectInteraction::ObjectNPC* npc, bool isSimpleTap);
    void ShowInCrosshair(TrackObjectReturn result);
    void UnHover();
    void DeSelect();

    Engine::Component& _owner;
    Engine::Handle<Engine::Entity> _hovered;
    Engine::Handle<Engine::Entity> _selected;
    bool _isPressSpent = false;
};

} // namespace Player
