#pragma once

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

#include <array>

namespace Engine
{

class Collider;
class Entity;
class World;

/// A behaviour or a property of an entity, made by `Entity::Add`.
///
/// It is created, enabled, started once before its first update, and finally disabled and destroyed.
/// The constructor only takes settings: the entity and the world are there from the moment `Add` returns, and in
/// `OnCreate`. An exception that escapes one of the calls below is logged and ends only that call.
class Component : public Tracked
{
public:
    virtual ~Component() = default;

    [[nodiscard]] Entity& GetEntity() const { return *_entity; }
    [[nodiscard]] World& GetWorld() const { return *_world; }
    [[nodiscard]] Time& GetTime() const;
    [[nodiscard]] Log& GetLog() const;
    [[nodiscard]] Random& GetRandom() const;

    /// The component's own switch.
    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active entity: true from `OnEnable` to `OnDisable`.
    [[nodiscard]] bool IsLive() const { return _live; }
    /// Takes this component off its entity at the end of the frame.
    void Destroy();

    /// The routine ends when the entity is deactivated or this component destroyed, but not when it is disabled.
    /// On an inactive entity it does not start.
    RoutineId StartRoutine(Base::Routine routine);
    /// A routine that makes one call after so much game time.
    RoutineId CallAfter(double seconds, std::function<void()> call);
    void StopRoutine(RoutineId id);
    void StopRoutines();
    [[nodiscard]] bool IsRoutineRunning(RoutineId id) const;

    /// Subscribes for as long as this component exists.
    template <typename... Args>
    void Listen(Base::Event<Args...>& event, typename Base::Event<Args...>::Listener listener)
    {
        _subscriptions.push_back(event.Subscribe(std::move(listener)));
    }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A live component gets these, and one that does not override them costs nothing.
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// The entity or one of its parents was moved. Note it for later; do not move or make anything from here.
    virtual void OnMoved() {}

    // Every created component on an active entity gets these, enabled or not.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Entity;
    friend class World;

    enum Tick
    {
        kPhysicsStep,
        kUpdate,
        kLateUpdate,
        kTickCount
    };

    void CreateIfDue();
    void EnableOrDisableIfDue();
    void Start();
    void Finish();

    Entity* _entity = nullptr;
    World* _world = nullptr;
    std::vector<Base::Subscription> _subscriptions;
    std::array<bool, kTickCount> _wantsTick{};
    bool _wantsMoves = false;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _finished = false;
    bool _hasRoutines = false;
};

} // namespace Engine
