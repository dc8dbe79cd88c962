/*
 * Points the trainee to the next thing to use with a bobbing arrow. Highlight objects register
 * with the manager when they start. Entering an area hides the arrows and starts a countdown,
 * after which the manager shows the arrow of the first registered object that belongs to the area
 * and is valid at that moment. Nothing is scheduled or shown while the account's setting hides
 * tips.
 */
#include "game/player/hud/Highlights.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/World.h"
#include "game/lobby/TVState.h"
#include "game/player/objects/InteractObject.h"
#include "stage/account/AccountDtosFrontend.h"

#include <cmath>

using namespace Engine;

namespace Player
{
namespace
{

class Bobbing final : public Component
{
    void OnUpdate() override
    {
        constexpr float kHeightMetres = 0.1f;
        constexpr double kRadiansPerSecond = 3;
        // The absolute sine keeps the lift between 0 and 1, so the arrow bounces up from its
        // resting point and never dips below it. At about 0.52 seconds the sine reaches 1 and the
        // arrow is 0.1 above it.
        const auto lift = static_cast<float>(std::abs(std::sin(GetTime().GameSeconds() * kRadiansPerSecond)));
        GetEntity().SetLocalPosition(kUp * (lift * kHeightMetres));
    }
};

bool IsLessonSelected(World& world)
{
    return world.Get<Area::TVState>().CurrentScreenState == Area::TVState::ScreenState::LessonSelected;
}

} // namespace

void HighlightManager::OnStart()
{
    // The setting must be read first, as `ScheduleTrigger` starts no countdown when highlights are
    // disabled.
    OnSettingsChanged();
    ScheduleTrigger();
}

void HighlightManager::Subscribe(HighlightObject& highlightObject)
{
    _highlightObjects.emplace_back(highlightObject);
}

void HighlightManager::OnSettingsChanged()
{
    // Without an account the flag keeps its value, which is false at first.
    if (auto* preferences = StageFramework::AccountDtosFrontend::Instance(GetWorld()))
        _disableHighlights = preferences->GetBool(StageFramework::StaticDtos::HideTipsAndHints, false);
}

void HighlightManager::TriggerHighlight()
{
    // Asked again here because the setting may have changed during the countdown.
    if (_disableHighlights)
        return;
    for (HighlightObject* candidate : _highlightObjects)
    {
        if (candidate && candidate->State() == _state && candidate->Valid())
        {
            _currentHightlight = candidate;
            return candidate->HighlightArrow->SetActive(true);
        }
    }
}

void HighlightManager::CancelHighlight()
{
    StopRoutines();
    if (_currentHightlight)
        _currentHightlight->HighlightArrow->SetActive(false);
}

void HighlightManager::ResetTimer(PlayerState state)
{
    _state = state;
    StopRoutines();
    // Goes through all objects rather than just the current one, since `OnEndRound` can lead to a
    // further arrow without hiding the earlier one.
    for (HighlightObject* object : _highlightObjects)
        if (object)
            object->HighlightArrow->SetActive(false);
    ScheduleTrigger();
}

void HighlightManager::OnEnterOffice()
{
    // Coming in again while already in the office leaves the countdown alone, whereas choosing a
    // level or the TV restarts it.
    if (_state != PlayerState::Office)
        ResetTimer(PlayerState::Office);
}

void HighlightManager::ScheduleTrigger()
{
    if (!_disableHighlights && GetEntity().IsActive())
        CallAfter(_countdown, [this] { TriggerHighlight(); });
}

void HighlightObject::OnStart()
{
    if (auto* manager = GetWorld().Single<HighlightManager>())
        manager->Subscribe(*this);
    HighlightArrow->SetActive(false);
}

bool TvHighlight::Valid() const
{
    // Gives way to `StoreDoorHighlight` once a lesson is selected, so the two are never valid
    // together.
    return !GetWorld().Get<Area::TVState>().IsFocused && !IsLessonSelected(GetWorld());
}

bool StoreDoorHighlight::Valid() const
{
    return IsLessonSelected(GetWorld());
}

Entity& AddGuidanceArrow(Entity& parent, Vec3 tip)
{
    // Each point is a distance from the axis and a height above the tip: the head widens to 0.13
    // at 0.17, and the shaft goes on at 0.05 up to 0.36.
    const std::vector<Vec2> outline{{0, 0},         {0.13f, 0.17f}, {0.13f, 0.17f}, {0.05f, 0.17f},
                                    {0.05f, 0.17f}, {0.05f, 0.36f}, {0.05f, 0.36f}, {0, 0.36f}};
    const Material paint{.color = ObjectInteraction::InteractObject::kHouseHoverColor, .glow = Color::Hex(0x9a6410)};

    Entity& arrow = parent.AddChild("Arrow");
    arrow.Place(tip, kNoRotation);
    // `Bobbing` overwrites the local position of its entity, so it sits on a child and the parent
    // keeps the place of the tip.
    Entity& shape = arrow.AddChild("Shape");
    shape.Add<MeshRenderer>(MeshOf(Turned(outline), paint));
    shape.Add<Bobbing>();
    return arrow;
}

} // namespace Player
