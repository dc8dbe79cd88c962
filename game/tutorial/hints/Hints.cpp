/*
 * Animates the single hints. A picture counts as shown while its widget is active, which ends only
 * when a fade to zero has finished. The arrow builds on that and works out its bearing and fill in
 * each late update, while the highlight pulses a glow and the viewfinder is a mesh built once.
 */
#include "game/tutorial/hints/Hints.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Tween.h"
#include "game/player/objects/InteractObject.h"
#include "game/player/rig/PlayerBase.h"
#include "game/tutorial/Services.h"
#include "game/tutorial/coach/CoachManager.h"

using namespace Engine;

namespace Tutorial
{
namespace
{

constexpr float kFadeSeconds = 1;
constexpr float kEmptyingSeconds = 0.5f;
constexpr float kArrowFullMetres = 1.5f;
constexpr double kPulseSeconds = 1.2;
constexpr float kFaintestPulse = 0.45f;

} // namespace

HintImage::HintImage(Widget& image) : _image(image)
{
    image.SetAlpha(0);
    image.SetShown(false);
}

void HintImage::Show()
{
    if (IsShown())
        return;
    _image->SetShown(true);
    _fade = StartRoutine(FadeTo(1));
}

void HintImage::Hide()
{
    if (!IsShown())
        return;
    // A fade-in still running would go on raising the alpha against this one.
    StopRoutine(_fade);
    _fade = StartRoutine(FadeTo(0));
}

Base::Routine HintImage::FadeTo(float alpha)
{
    const auto apply = [this](float value) { _image->SetAlpha(value); };
    co_await Tween(GetTime(), _image->Alpha(), alpha, kFadeSeconds, Ease::Out, apply);
    _image->SetShown(alpha > 0);
}

void Hint3D::Show()
{
    if (IsShown())
        return;
    HintImage::Show();
    _yaw = YawOf(WayToTarget()); // Where it pointed in an earlier stage would only mislead.
    _isTracking = true;
}

void Hint3D::Hide()
{
    HintImage::Hide();
    // Tracking ends before the tween starts, since `OnLateUpdate` would otherwise overwrite the
    // falling fill.
    if (std::exchange(_isTracking, false))
        StartRoutine(Tween(GetTime(), _arrow->Fill(), 0, kEmptyingSeconds, Ease::Out,
                           [this](float fill) { _arrow->SetFill(fill); }));
}

void Hint3D::OnLateUpdate()
{
    if (!IsShown())
        return;
    if (_isTracking)
    {
        const Vec3 way = WayToTarget();
        // Closes a share of the remaining angle: at speed 2 and a frame of 0.1 s that is 20
        // percent, or 18 of 90 degrees. The clamp keeps a long frame from overshooting.
        _yaw += AngleBetween(_yaw, YawOf(way)) * Clamp01(GetTime().Delta() * turningSpeed);
        // With the default range of 8, the fill is 1 at 1.5 m, 1 - 4 / 8 = 0.5 at 5.5 m and 0 at
        // 9.5 m.
        _arrow->SetFill(1 - (glm::length(way) - kArrowFullMetres) / maxDistance);
    }
    // The parent turns with the head, so the head's yaw is taken off: a bearing of 90 with the
    // head at 30 gives 60.
    _arrowTransform->SetLocalRotation(AxisAngle(kUp, _yaw - YawOf(TraineeOf(GetWorld()).Head().Forward())));
}

Vec3 Hint3D::WayToTarget()
{
    if (!_lookAtTransform)
        _lookAtTransform = Handle(CoachManager::Instance(GetWorld()))->CoachTransform();
    return Flattened(_lookAtTransform->Position() - _arrowTransform->Position());
}

void LookHighlight::OnUpdate()
{
    const auto wave = static_cast<float>(std::sin(2 * kPi * GetTime().GameSeconds() / kPulseSeconds));
    Color glow = ObjectInteraction::InteractObject::kHouseHoverColor;
    // Maps the wave from -1..1 to 0..1, so the alpha swings between 0.45 and 1.
    glow.a = Lerp(kFaintestPulse, 1.0f, (1 + wave) / 2);
    SetHighlight(*_thing, glow);
}

void LookHighlight::OnDisable()
{
    if (_thing)
        SetHighlight(*_thing, {1, 1, 1, 0});
}

void AddViewfinder(const BoxCollider& box)
{
    constexpr float kThicknessMetres = 0.022f;
    constexpr float kLongestArmMetres = 0.22f;
    // At most a quarter of each edge, so the two arms on it leave at least half open.
    const Vec3 arms = glm::min(box.Size() / 4.0f, Vec3(kLongestArmMetres));

    Surface corners;
    for (unsigned corner = 0; corner < 8; ++corner)
    {
        // Bits 0, 1 and 2 choose the side in x, y and z: corner 5 is (1, -1, 1).
        const Vec3 side{corner & 1U ? 1 : -1, corner & 2U ? 1 : -1, corner & 4U ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis)
        {
            Vec3 along{0};
            along[axis] = arms[axis];
            // Puts the arm's outer end at the corner: on an edge of 0.4 an arm of 0.1 is centred
            // at 0.15 and spans 0.1 to 0.2, before the thickness is added.
            Append(corners, Box(along + kThicknessMetres), {box.Centre() + side * (box.Size() - along) / 2.0f});
        }
    }
    const Material paint{.shading = Shading::Unlit, .color = ObjectInteraction::InteractObject::kHouseHoverColor};
    box.GetEntity().AddChild("Viewfinder").Add<MeshRenderer>(MeshOf(std::move(corners), paint));
}

} // namespace Tutorial
