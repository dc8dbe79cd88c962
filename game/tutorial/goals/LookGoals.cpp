/*
 * Highlights objects and completes once the crosshair has activated them. Both goals share the
 * same two steps, one that starts the fading and subscribes to the hover, and one that plays the
 * sound and stops the fading; they differ in whether the objects come together or in turn.
 */
#include "game/tutorial/goals/LookGoals.h"

#include "game/tutorial/TutorialManager.h"

using namespace Engine;
using ObjectInteraction::ObjectLookAt;

namespace Tutorial
{
namespace
{

Base::Subscription ShowAndWatch(ObjectLookAt& object, std::function<void()> onLookedAt)
{
    object.StartFading();
    return object.hoverEvents.OnActivated.Subscribe(std::move(onLookedAt));
}

void Reward(ObjectLookAt& object)
{
    Handle(TutorialManager::Instance(object.GetWorld()))->PlaySuccessSound();
    object.StopFading();
}

} // namespace

void LookedAtObject::Initialize()
{
    if (_isCompleted)
        return;
    // Starts after the objects already watched, so arming again neither subscribes twice nor shows
    // found ones anew.
    for (std::size_t index = _watches.size(); index < objectsToLookAt.size(); ++index)
        _watches.push_back(ShowAndWatch(*objectsToLookAt[index], [this, index] { OnLookedAt(index); }));
}

void LookedAtObject::OnLookedAt(std::size_t index)
{
    _watches[index].Reset();
    Reward(*objectsToLookAt[index]);
    // Found objects keep their emptied slot, so that the captured indexes stay valid.
    if (std::ranges::none_of(_watches, [](const Base::Subscription& watch) { return static_cast<bool>(watch); }))
        Complete();
}

void LookedAtObject::Exit()
{
    _isCompleted = true;
    _watches.clear();
}

void LookedAtObject::Reset()
{
    _isCompleted = false;
    _watches.clear();
}

void FindObjects::Initialize()
{
    // After the last find the index equals the list's size, so this also keeps `at` below from
    // throwing.
    if (_isCompleted)
        return;
    ObjectLookAt& object = *objectsToLookAt.at(_currentObject);
    _watch = ShowAndWatch(object, [this] { OnFound(); });
    Handle(HintManager::Instance(_world))->SetArrow3DTarget(object.GetEntity());
}

void FindObjects::OnFound()
{
    _watch.Reset();
    Reward(*objectsToLookAt[_currentObject]);
    if (++_currentObject < objectsToLookAt.size())
        Initialize();
    else
        Complete();
}

void FindObjects::Exit()
{
    _isCompleted = true;
    _watch.Reset();
}

} // namespace Tutorial
