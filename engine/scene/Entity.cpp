/*
 * Keeps the tree of entities: each owns its children and components, and caches its global
 * transform and whether it is active. Changes run down the branch: a move marks cached transforms
 * stale, to be computed when next asked for, and a switch updates the whole branch before its
 * components hear of it. Roots hang from a hidden entity of the world, which gives them a parent
 * to compute against. Destruction is only queued with the world.
 */
#include "engine/scene/Entity.h"

#include "base/Errors.h"
#include "engine/scene/World.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine
{

Entity::Entity(World& world, Entity* parent, std::string name)
    : _world(world), _parent(parent), _name(std::move(name)), _active(!parent || parent->_active)
{
}

Entity::~Entity()
{
    // The reverse of the order of making, so that a component may rely on those added before it.
    while (!_children.empty())
        _children.pop_back();
    while (!_components.empty())
        _components.pop_back();
}

void Entity::SetActive(bool active)
{
    _activeSelf = active;
    RefreshActive();
}

void Entity::Destroy()
{
    _world._doomedEntities.emplace_back(this);
}

std::vector<Entity*> Entity::Children() const
{
    std::vector<Entity*> children;
    for (const auto& child : _children)
        children.push_back(child.get());
    return children;
}

Entity& Entity::AddChild(std::string name, const Transform& local)
{
    // The new child has no components to tell and its global transform starts out stale, so
    // `_local` can be set without spreading a move.
    Entity& child = *_children.emplace_back(new Entity(_world, this, std::move(name)));
    child._local = local;
    child._layer = _layer;
    return child;
}

void Entity::SetParent(Entity* parent)
{
    Entity& adopter = parent ? *parent : _world._root;
    if (adopter.IsBelowOrSame(*this))
        throw Base::UsageError("\"" + _name + "\" cannot become its own descendant.");

    // Taken while `Global` still follows the old parent. Under an unturned, unscaled adopter at x
    // = 10, an entity at x = 12 gets the local x = 2.
    const Transform local = adopter.Global().Undo(Global());
    adopter._children.push_back(Detach());
    _parent = &adopter;
    SetLocal(local);
    RefreshActive();
}

bool Entity::IsBelowOrSame(const Entity& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsBelowOrSame(ancestor));
}

Entity* Entity::FindChild(std::string_view name) const
{
    // Depth first: a match deep under the first child wins over the second child itself.
    for (const auto& child : _children)
        if (Entity* found = child->_name == name ? child.get() : child->FindChild(name))
            return found;
    return nullptr;
}

Entity& Entity::Child(std::string_view name) const
{
    if (Entity* found = FindChild(name))
        return *found;
    throw Base::MissingItemError("\"" + _name + "\" holds no object named \"" + std::string(name) + "\".");
}

void Entity::SetLocal(const Transform& local)
{
    _local = local;
    SpreadMoved();
}

const Transform& Entity::Global() const
{
    if (std::exchange(_globalIsStale, false))
        _global = Parent() ? _parent->Global() * _local : _local;
    return _global;
}

void Entity::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent->Global().Undo(position));
}

void Entity::SetRotation(Quat rotation)
{
    // Takes the parent's turn out: 120 degrees about y under a parent turned by 90 leaves 30.
    // Normalizing keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(glm::conjugate(_parent->Rotation()) * rotation));
}

void Entity::Place(Vec3 position, Quat rotation)
{
    // Sets both at once, so the branch hears of one move and not two.
    const Transform local = _parent->Global().Undo(Transform{position, rotation});
    SetLocal({local.position, glm::normalize(local.rotation), _local.scale});
}

void Entity::Notify(const std::function<void(Component&)>& call)
{
    // The count is fixed first, so components added by a call are left out; `_active` is read
    // anew, so a call that switches the entity off ends the round.
    for (std::size_t i = 0, count = _components.size(); i < count && _active; ++i)
        if (Component& component = *_components[i]; component._created && !component._finished)
            _world.GetLog().Guard([&] { call(component); });
}

Component& Entity::Attach(std::unique_ptr<Component> owned)
{
    Component& component = *_components.emplace_back(std::move(owned));
    component._entity = this;
    component._world = &_world;
    _world.Awaken({&component});
    return component;
}

std::unique_ptr<Entity> Entity::Detach()
{
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Entity>::get);
    // The result is now the only owner: dropping it destroys the branch.
    std::unique_ptr<Entity> self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::vector<Component*> Entity::ComponentsBelow(bool includeInactive) const
{
    std::vector<Component*> all;
    CollectComponents(all, includeInactive);
    return all;
}

void Entity::CollectComponents(std::vector<Component*>& all, bool includeInactive) const
{
    for (const auto& component : _components)
        all.push_back(component.get());
    // Only children are tested, so a search from an inactive entity still covers its own
    // components.
    for (const auto& child : _children)
        if (includeInactive || child->_activeSelf)
            child->CollectComponents(all, includeInactive);
}

void Entity::RefreshActive()
{
    // The whole branch changes before anybody is told, so that no call sees it half switched.
    std::vector<Component*> affected;
    SpreadActive(affected);
    if (_active)
        return _world.Awaken(affected);

    // All routines stop before the first `OnDisable` runs.
    for (Component* component : affected)
        component->StopRoutines();
    for (Component* component : affected)
        component->EnableOrDisableIfDue();
}

void Entity::SpreadActive(std::vector<Component*>& affected)
{
    const bool active = _activeSelf && _parent->_active;
    // If nothing changes here, nothing changes below either, so the walk stops.
    if (std::exchange(_active, active) == active)
        return;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->SpreadActive(affected);
}

void Entity::SpreadMoved()
{
    // Marked first, so that `OnMoved` can read this entity's new global transform.
    _globalIsStale = true;
    for (const auto& component : _components)
        if (component->_wantsMoves && component->_live)
            component->OnMoved();
    for (const auto& child : _children)
        child->SpreadMoved();
}

void Entity::ReleaseAllHandles()
{
    // From here on handles read as null, although the objects still exist.
    ReleaseHandles();
    for (const auto& component : _components)
        component->ReleaseHandles();
    for (const auto& child : _children)
        child->ReleaseAllHandles();
}

void Entity::ThrowMissing(const std::type_info& type) const
{
    // The demangled name is allocated with malloc, hence `free`; if it is null, the raw name
    // serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    throw Base::MissingItemError("\"" + _name + "\" has no " + (name ? name.get() : type.name()) + ".");
}

} // namespace Engine
