/*
 * Turns keys or the touch stick into the trainee's walk, plays footsteps from the resulting
 * motion, and picks the control rig for the device. Each `HandleMove` reads the input, updates a
 * velocity that is kept between frames, turns it towards the view and lets a nearby collider
 * replace the step before the character moves. Footsteps look only at how far the body went, so
 * they need no call from the walking code.
 */
#include "game/player/rig/Walking.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/player/events/ObserverHandler.h"
#include "stage/navigation/Navigator.h"

using namespace Engine;

namespace Player
{

void MovementInputController::OnCreate()
{
    // The controller that `Single` finds stays; any other one removes itself.
    if (GetWorld().Single<MovementInputController>() == this)
        return;
    GetLog().Error("MovementInputController is alreay alive and assigned to, removing this object!");
    SetEnabled(false);
    Destroy();
}

void MovementInputController::OnUpdate()
{
    // The zero axis leaves the keys as the only input. Under touch control the stick's values have
    // to come in through `HandleMove` from outside.
    if (!StageFramework::IsTouchControlled(GetWorld()))
        HandleMove(Vec2(0), false);
}

void MovementInputController::LimitMovement(Direction allowedMovement)
{
    // Forward covers backward as well, since `ReadInput` checks this flag for both.
    _canMoveForward = allowedMovement != Direction::None && allowedMovement != Direction::Sideways;
    _canMoveSideways = allowedMovement != Direction::None && allowedMovement != Direction::Forward;
}

void MovementInputController::OnMoveEnd()
{
    // The flag is cleared as it is read, so observers hear of a stop once per walk.
    if (std::exchange(_isMoving, false))
        GetWorld().Get<ObserverHandler>().InformObservers(ObservableType::PlayerStopped);
}

void MovementInputController::HandleMove(Vec2 axisValue, bool isTouch)
{
    if (_playerUIActive.CurrentValue)
    {
        // A lock does not halt the trainee dead: the remaining velocity runs out at the usual
        // deceleration.
        Accelerate(Vec2(0));
    }
    else
    {
        const Vec2 input = ReadInput(axisValue);
        // Opposite keys cancel out, so holding W and S together counts as standing still.
        if (input != Vec2(0))
        {
            GetWorld().Get<ObserverHandler>().InformObservers(ObservableType::PlayerMoved);
            _isMoving = true;
        }
        else
        {
            OnMoveEnd();
        }
        Accelerate(input);
        // An axis at zero stops at once here, without the coasting that keys get.
        if (isTouch)
            _currentVelocity *= glm::abs(axisValue);
        // The limit holds for each axis on its own, not for the length of the two together.
        _currentVelocity = glm::clamp(_currentVelocity, -speed.Value(), speed.Value());
    }

    Vec3 displacement = AddRelativeVelocity();
    // Runs even when the trainee stands still, so someone who walks up still pushes them back.
    CheckCollisionNpc(displacement);
    if (displacement != Vec3(0))
        GetEntity().Get<CharacterController>().Move(Flattened(displacement));
}

Vec2 MovementInputController::ReadInput(Vec2 axisValue)
{
    const Input& keys = GetWorld().Get<Input>();
    ObserverHandler& bus = GetWorld().Get<ObserverHandler>();

    Vec2 input{0};
    if (_canMoveForward && (keys.IsHeld(Key::W) || keys.IsHeld(Key::Up) || keys.IsHeld(Key::Space) || axisValue.y > 0))
    {
        bus.InformObservers(ObservableType::PlayerMovedForward);
        input.y += 1;
    }
    if (_canMoveForward && (keys.IsHeld(Key::S) || keys.IsHeld(Key::Down) || axisValue.y < 0))
        input.y -= 1;
    if (_canMoveSideways && (keys.IsHeld(Key::A) || keys.IsHeld(Key::Left) || axisValue.x < 0))
    {
        bus.InformObservers(ObservableType::PlayerMovedSideways);
        input.x -= 1;
    }
    if (_canMoveSideways && (keys.IsHeld(Key::D) || keys.IsHeld(Key::Right) || axisValue.x > 0))
    {
        bus.InformObservers(ObservableType::PlayerMovedSideways);
        input.x += 1;
    }
    // The result is a change of velocity for this frame: with an acceleration of 10 and a frame of
    // 0.02 s, a held key gives 0.2.
    return input * (GetTime().Delta() * acceleration);
}

void MovementInputController::Accelerate(Vec2 input)
{
    for (int axis = 0; axis < 2; ++axis)
    {
        float& velocity = _currentVelocity[axis];
        if (input[axis] == 0)
            velocity = MoveTowards(velocity, 0, GetTime().Delta() * deceleration);
        else
            velocity = (velocity * input[axis] < 0 ? 0 : velocity) + input[axis];
    }
}

Vec3 MovementInputController::AddRelativeVelocity() const
{
    // Only the yaw of the head counts, so looking at the floor does not slow the walk.
    const Quat heading = AxisAngle(kUp, YawOf(_headTransform->Forward()));
    return heading * Vec3(_currentVelocity.x, 0, _currentVelocity.y) * GetTime().Delta();
}

void MovementInputController::CheckCollisionNpc(Vec3& displacement)
{
    const Vec3 next = GetEntity().Position() + displacement;
    const std::vector<Collider*> near = GetWorld().Get<Physics>().OverlapSphere(next, bounceRadius, bounceMasks);
    if (near.empty())
        return;
    // Leaving is reported, and the trainee is pushed back from the entrance like from any other
    // obstacle.
    if (near.front()->HasTag("EntranceCollider"))
        GetWorld().Get<ObserverHandler>().InformObservers(ObservableType::PlayerExitedStore);

    const Vec3 towards = near.front()->GetEntity().Position() - next;
    // The push is strongest at the centre. With a radius of 0.5, a distance of 0.25 gives 0.75,
    // and 0.5 or more gives the least, 0.5.
    const float strength = glm::clamp(1 - glm::length(towards) / (2 * bounceRadius), 0.5f, 1.0f);
    // Replaces the step instead of adding to it, so walking on cannot overcome the push.
    displacement = -Normalized(Flattened(towards)) * (strength * bounceIntensity * GetTime().Delta());
}

void PlayerFootsteps::OnUpdate()
{
    constexpr float kDistanceMargin = 0.01f;
    const Vec3 position = GetEntity().Position();
    // The last position is renewed in each frame, including those that return early, so this is
    // the distance of one frame.
    const float moved = glm::distance(position, std::exchange(_lastPosition, position));
    auto& audio = GetEntity().Get<AudioSource>();
    if (moved <= kDistanceMargin || audio.IsPlaying())
        return;
    // The timer runs only in frames with motion and no sound playing, so the pause between steps
    // comes on top of the sound's own length.
    if (_timer <= StepInterval)
    {
        _timer += GetTime().Delta();
        return;
    }
    _timer = 0;
    audio.volume = GetRandom().Real(MinVolume, MaxVolume);
    audio.SetPitch(GetRandom().Real(MinPitch, MaxPitch));
    audio.Play();
}

void ControllerActivator::OnCreate()
{
    const bool isTouch = StageFramework::IsTouchControlled(GetWorld());
    // Both rigs go off before one goes on, so the two are not active together, whatever the scene
    // had set.
    _touchController->SetActive(false);
    _mouseKeyboardController->SetActive(false);
    (isTouch ? _touchController : _mouseKeyboardController)->SetActive(true);
    GetLog().Info(isTouch ? "Controller set to: TouchController" : "Controller set to: KeyboardController");
}

} // namespace Player
