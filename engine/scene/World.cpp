/*
 * Runs a world frame by frame and owns its entities and services. A frame moves the clocks, then
 * alternates component ticks with engine phases, and frees what was doomed shortly before scenes
 * load. New components pass through `Assemble` and `Awaken`, which hold back their creation calls
 * until the wiring is complete, and get their start calls before the next tick or phase.
 * Destruction is gathered in the doomed lists, so pointers stay valid while a tick is under way.
 */
#include "engine/scene/World.h"

#include "base/Errors.h"

#include <atomic>

namespace Engine
{

World::World(std::uint64_t seed) : _random(seed), _root(*this, nullptr, "World") {}

World::~World()
{
    _routines.StopAllOf(nullptr);
    // Repeats because a farewell can create new entities, and the second stop below catches
    // ownerless routines started meanwhile.
    while (!_root._children.empty())
    {
        for (Entity* entity : _root.Children())
            entity->Destroy();
        DestroyDoomed();
    }
    _routines.StopAllOf(nullptr);

    while (!_serviceOrder.empty())
    {
        // Moving the service out empties its slot first, so a lookup made from its destructor
        // finds null.
        const std::shared_ptr<void> newest = std::move(_services[_serviceOrder.back()]);
        _serviceOrder.pop_back();
    }
}

void World::Step(double realSeconds)
{
    AdvanceClocks(realSeconds);
    RunPhase(Phase::Input);

    _time._inPhysicsStep = true;
    // What is left over carries into the next frame: 0.05 s due gives two steps of 0.02 s and
    // leaves 0.01 s.
    for (; _physicsSecondsDue >= Time::kPhysicsStepSeconds; _physicsSecondsDue -= Time::kPhysicsStepSeconds)
    {
        RunTick(Component::kPhysicsStep, &Component::OnPhysicsStep);
        RunPhase(Phase::PhysicsStep);
    }
    _time._inPhysicsStep = false;

    RunPhase(Phase::Interface);
    RunTick(Component::kUpdate, &Component::OnUpdate);
    _routines.StepAll();
    RunPhase(Phase::Navigation);
    RunPhase(Phase::Animation);
    RunPhase(Phase::IkAndGaze);
    RunTick(Component::kLateUpdate, &Component::OnLateUpdate);
    RunPhase(Phase::HoldPoses);
    DestroyDoomed();
    RunPhase(Phase::SceneLoads);
    RunPhase(Phase::FrameEnd);

    // The exchange lets the quit calls go out once, although `_quitting` stays set.
    if (_quitting && !std::exchange(_hasQuit, true))
        NotifyAll([](Component& component) { component.OnAppQuit(); });
}

bool World::StepUntil(const std::function<bool()>& condition, double realSeconds)
{
    // Half a second makes 30 frames. The condition is tested before the first step and again after
    // the last, so one that already holds costs no step.
    for (long frames = std::lround(realSeconds / kSteppedFrameSeconds); !condition(); --frames)
    {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

void World::StepFor(double realSeconds)
{
    StepUntil([] { return false; }, realSeconds);
}

void World::SetFocus(bool focused)
{
    if (std::exchange(_focused, focused) != focused)
        NotifyAll([focused](Component& component) { component.OnAppFocus(focused); });
}

Entity& World::Spawn(std::string name, const Template& build, Entity* parent, const Transform& local)
{
    Entity& entity = (parent ? *parent : _root).AddChild(std::move(name), local);
    try
    {
        Assemble([&] { build(entity); });
    }
    catch (...)
    {
        // Destruction waits for `DestroyDoomed`, so switching the half-built entity off takes it
        // out of the searches at once.
        entity.SetActive(false);
        entity.Destroy();
        throw;
    }
    return entity;
}

void World::Assemble(const std::function<void()>& wiring)
{
    std::vector<Component*> made;
    auto* const outer = std::exchange(_assembling, &made);
    try
    {
        wiring();
    }
    catch (...)
    {
        // `made` is about to go out of scope, so the pointer to it must not stay behind.
        _assembling = outer;
        throw;
    }
    // Has to come before `Awaken`: in a nested call that passes the components on to the outer
    // list, and otherwise their creation calls run now.
    _assembling = outer;
    Awaken(made);
}

void World::ClearScene()
{
    for (Entity* entity : _root.Children())
        if (!entity->_persistent)
            entity->Destroy();
    DestroyDoomed();
}

Entity* World::FindByName(std::string_view name) const
{
    const std::vector<Entity*> all = ActiveEntities();
    // The list runs level by level, so of several entities with this name the one nearest the root
    // wins.
    const auto found = std::ranges::find(all, name, &Entity::_name);
    return found == all.end() ? nullptr : *found;
}

Entity* World::FindByTag(std::string_view tag) const
{
    const std::vector<Entity*> tagged = FindAllByTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::vector<Entity*> World::FindAllByTag(std::string_view tag) const
{
    std::vector<Entity*> all = ActiveEntities();
    std::erase_if(all, [tag](const Entity* entity) { return entity->_tag != tag; });
    return all;
}

std::size_t World::NextServiceSlot()
{
    // The counter is shared by all worlds, so a class has the same slot in each of them. It is
    // atomic because two classes may ask for their first slot on different threads.
    static std::atomic<std::size_t> slots;
    return slots++;
}

void World::AddService(std::size_t slot, std::shared_ptr<void> service)
{
    // Slots that other classes hold are filled with null: slot 5 in a world without services makes
    // six entries.
    _services.resize(std::max(_services.size(), slot + 1));
    if (_services[slot])
        throw Base::UsageError("A service was provided after its first use.");
    _services[slot] = std::move(service);
    _serviceOrder.push_back(slot);
}

void World::ThrowMissingService(const std::type_info& type)
{
    throw Base::UsageError(std::string("A service was used before it was provided: ") + type.name());
}

void World::Awaken(const std::vector<Component*>& components)
{
    if (_assembling)
    {
        _assembling->insert(_assembling->end(), components.begin(), components.end());
        return;
    }
    // Two passes, so that a component being enabled finds the others in its batch already through
    // their creation step.
    for (Component* component : components)
        component->CreateIfDue();
    for (Component* component : components)
        component->EnableOrDisableIfDue();
}

void World::SetTicking(Component& component, bool ticking)
{
    for (std::size_t tick = 0; tick < _ticking.size(); ++tick)
    {
        if (!component._wantsTick[tick])
            continue;
        if (ticking)
            _ticking[tick].push_back(&component);
        else
            std::ranges::replace(_ticking[tick], &component, nullptr);
    }
}

void World::AdvanceClocks(double realSeconds)
{
    // The cap applies before the scale and to game time alone: a hitch of 1 s at scale 2 advances
    // the game by 0.5 s and the real clock by 1 s.
    const double gameSeconds = std::min(realSeconds, Time::kLongestFrameSeconds) * _time._scale;
    _time._delta = static_cast<float>(gameSeconds);
    _time._realDelta = static_cast<float>(realSeconds);
    _time._clock.frame += 1;
    _time._clock.gameSeconds += gameSeconds;
    _time._clock.realSeconds += realSeconds;
    _physicsSecondsDue += gameSeconds;
}

void World::RunStarts()
{
    // By index: a start call can make more components.
    for (std::size_t i = 0; i < _unstarted.size(); ++i)
        if (Component* component = _unstarted[i])
            component->Start();
    _unstarted.clear();
}

void World::RunTick(Component::Tick tick, void (Component::*call)())
{
    RunStarts();
    std::vector<Component*>& components = _ticking[tick];
    std::erase(components, nullptr);
    // Components that begin ticking during the pass are appended beyond `count` and wait for the
    // next one. Each call has its own guard, so one that throws does not cost the others their
    // turn.
    for (std::size_t i = 0, count = components.size(); i < count; ++i)
        if (Component* component = components[i])
            _log.Guard([&] { (component->*call)(); });
}

void World::RunPhase(Phase phase)
{
    RunStarts();
    _log.Guard([&] { At(phase).Raise(); });
}

void World::DestroyDoomed()
{
    // Farewells can doom more, so the lists are emptied into locals and looked at again until
    // nothing is left.
    while (!_doomedComponents.empty() || !_doomedEntities.empty())
    {
        const auto components = std::exchange(_doomedComponents, {});
        const auto entities = std::exchange(_doomedEntities, {});

        // All are told before any is freed, so that farewells can still reach one another.
        for (Component* component : components)
            if (component)
                component->Finish();
        for (Entity* entity : entities)
            if (entity)
                entity->SetActive(false);
        // Reaches the components of whole subtrees, including some that were finished above, so
        // `Finish` has to bear being called more than once.
        for (Entity* entity : entities)
            for (Component* component : entity ? entity->ComponentsBelow(true) : std::vector<Component*>())
                component->Finish();

        for (Component* component : components)
        {
            if (!component)
                continue;
            // Must come before the erase, which frees the component.
            component->ReleaseHandles();
            std::erase_if(component->_entity->_components, [&](const auto& owned) { return owned.get() == component; });
        }
        for (Entity* entity : entities)
        {
            // A doomed child may have been freed along with its doomed parent earlier in this
            // loop.
            if (!entity)
                continue;
            // A farewell may have handed it a child.
            for (Component* component : entity->ComponentsBelow(true))
                component->Finish();
            entity->ReleaseAllHandles();
            // `Detach` hands over ownership, and the reset then frees the entity with everything
            // below it.
            entity->Detach().reset();
        }
    }
}

void World::NotifyAll(const std::function<void(Component&)>& call)
{
    for (Entity* entity : ActiveEntities())
        entity->Notify(call);
}

std::vector<Entity*> World::ActiveEntities() const
{
    std::vector<Entity*> all;
    const auto addChildren = [&all](const Entity& parent) {
        for (const auto& child : parent._children)
            if (child->_active)
                all.push_back(child.get());
    };
    addChildren(_root);
    // The list doubles as the queue of a breadth-first walk and grows while it is read, hence the
    // index. An inactive entity is left out together with its whole subtree.
    for (std::size_t i = 0; i < all.size(); ++i)
        addChildren(*all[i]);
    return all;
}

} // namespace Engine
