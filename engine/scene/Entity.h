#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine
{

// A call that a class does not override still has `Component` in its type, which tells who can do without it.
template <typename T>
concept InheritsOnPhysicsStep = std::same_as<decltype(&T::OnPhysicsStep), void (Component::*)()>;
template <typename T>
concept InheritsOnUpdate = std::same_as<decltype(&T::OnUpdate), void (Component::*)()>;
template <typename T>
concept InheritsOnLateUpdate = std::same_as<decltype(&T::OnLateUpdate), void (Component::*)()>;
template <typename T>
concept InheritsOnMoved = std::same_as<decltype(&T::OnMoved), void (Component::*)()>;

/// A named thing in the world: a transform, children and components. Made by `World::Create` or `AddChild`.
class Entity final : public Tracked
{
public:
    ~Entity();

    [[nodiscard]] World& GetWorld() const { return _world; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// From 0 to 31: a bit in the masks of rays and overlaps.
    [[nodiscard]] int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    /// Switched on, and so are all its parents.
    [[nodiscard]] bool IsActive() const { return _active; }
    [[nodiscard]] bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);
    /// Destroys it with its children at the end of the frame.
    void Destroy();
    /// Lets an entity without a parent outlive the scene that made it.
    void KeepAcrossScenes() { _persistent = true; }
    [[nodiscard]] bool IsKeptAcrossScenes() const { return _persistent; }

    // The tree

    [[nodiscard]] Entity* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    [[nodiscard]] std::vector<Entity*> Children() const;
    Entity& AddChild(std::string name, const Transform& local = {});
    /// Keeps its place in the world. Null makes it a root.
    void SetParent(Entity* parent);
    [[nodiscard]] bool IsBelowOrSame(const Entity& ancestor) const;
    /// The first descendant of that name, active or not.
    [[nodiscard]] Entity* FindChild(std::string_view name) const;
    /// Likewise, but a missing one is an error that names it.
    [[nodiscard]] Entity& Child(std::string_view name) const;

    // Its place relative to its parent

    [[nodiscard]] const Transform& Local() const { return _local; }
    void SetLocal(const Transform& local);
    void SetLocalPosition(Vec3 position) { SetLocal({position, _local.rotation, _local.scale}); }
    void SetLocalRotation(Quat rotation) { SetLocal({_local.position, rotation, _local.scale}); }
    void SetLocalScale(Vec3 scale) { SetLocal({_local.position, _local.rotation, scale}); }

    // Its place in the world

    [[nodiscard]] const Transform& Global() const;
    [[nodiscard]] Vec3 Position() const { return Global().position; }
    [[nodiscard]] Quat Rotation() const { return Global().rotation; }
    [[nodiscard]] Vec3 Forward() const { return Rotation() * kForward; }
    [[nodiscard]] Vec3 Right() const { return Rotation() * kRight; }
    [[nodiscard]] Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void Place(Vec3 position, Quat rotation);
    void LookAt(Vec3 point) { SetRotation(Facing(point - Position())); }

    // Components

    /// On an active entity the component is created and enabled before this returns, except during
    /// `World::Assemble`, which lets a scene or a template wire everything up first.
    template <std::derived_from<Component> T, typename... Args>
    T& Add(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Component& base = *component;
        base._wantsTick = {!InheritsOnPhysicsStep<T>, !InheritsOnUpdate<T>, !InheritsOnLateUpdate<T>};
        base._wantsMoves = !InheritsOnMoved<T>;
        return static_cast<T&>(Attach(std::move(component)));
    }

    /// The first component of that class or interface, or null.
    template <typename T>
    [[nodiscard]] T* Find() const
    {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// Likewise, but a missing one is an error that names it.
    template <typename T>
    [[nodiscard]] T& Get() const
    {
        T* found = Find<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }

    /// Looks at this entity, then upwards.
    template <typename T>
    [[nodiscard]] T* FindInParents() const
    {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    /// Looks at this entity and its active descendants, or at the inactive ones too.
    template <typename T>
    [[nodiscard]] std::vector<T*> FindAllInChildren(bool includeInactive = false) const
    {
        std::vector<T*> all;
        for (Component* component : ComponentsBelow(includeInactive))
            if (auto* found = dynamic_cast<T*>(component))
                all.push_back(found);
        return all;
    }

    template <typename T>
    [[nodiscard]] T* FindInChildren(bool includeInactive = false) const
    {
        for (Component* component : ComponentsBelow(includeInactive))
            if (auto* found = dynamic_cast<T*>(component))
                return found;
        return nullptr;
    }

    /// Makes a guarded call on each created component, as long as the entity is active.
    void Notify(const std::function<void(Component&)>& call);

private:
    friend class World;

    Entity(World& world, Entity* parent, std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    [[nodiscard]] std::unique_ptr<Entity> Detach();
    [[nodiscard]] std::vector<Component*> ComponentsBelow(bool includeInactive) const;
    void CollectComponents(std::vector<Component*>& all, bool includeInactive) const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void SpreadMoved();
    void ReleaseAllHandles();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    World& _world;
    Entity* _parent; ///< The world's own hidden entity for a root, and null only for that one.
    std::string _name;
    std::string _tag;
    std::vector<std::unique_ptr<Entity>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _local;
    mutable Transform _global;
    mutable bool _globalIsStale = true;
    int _layer = 0;
    bool _activeSelf = true;
    bool _active = true;
    bool _persistent = false;
};

} // namespace Engine
