#pragma once

#include "engine/scene/Entity.h"

namespace Engine
{

/// The moments of a frame at which the engine's own systems work, in order.
enum class Phase
{
    Input,       ///< Before anything else.
    PhysicsStep, ///< After the components' `OnPhysicsStep`: none, one or several a frame.
    Interface,   ///< Clicks and typing reach the widgets. Then come the updates and the routines.
    Navigation,
    Animation,
    IkAndGaze, ///< Then come the late updates.
    HoldPoses, ///< Then comes destruction.
    SceneLoads,
    FrameEnd, ///< Everything stands where it will be drawn and heard.
    Count
};

/// Fills a fresh entity with children and components. Templates are code, so the compiler checks their wiring.
using Template = std::function<void(Entity&)>;

/// One running game: its entities, clocks, log and services. Nothing in the engine lives outside a world.
class World
{
public:
    static constexpr double kSteppedFrameSeconds = 1.0 / 60;

    explicit World(std::uint64_t seed = 0);
    ~World();

    [[nodiscard]] Time& GetTime() { return _time; }
    [[nodiscard]] Log& GetLog() { return _log; }
    /// The simulation's dice. What only drawing needs must not draw from them, or a window would change the game.
    [[nodiscard]] Random& GetRandom() { return _random; }
    [[nodiscard]] Scheduler& Routines() { return _routines; }

    // Running

    /// Runs one frame that took so much real time.
    void Step(double realSeconds = kSteppedFrameSeconds);
    /// Steps until the condition holds or the time is up, and answers whether it holds.
    bool StepUntil(const std::function<bool()>& condition, double realSeconds);
    void StepFor(double realSeconds);
    [[nodiscard]] Base::Event<>& At(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    [[nodiscard]] bool HasFocus() const { return _focused; }
    void SetFocus(bool focused);
    /// Asks whoever steps the world to stop. The components hear `OnAppQuit` at the end of the frame.
    void Quit() { _quitting = true; }
    [[nodiscard]] bool HasQuit() const { return _hasQuit; }

    // Entities

    Entity& Create(std::string name, const Transform& place = {}) { return _root.AddChild(std::move(name), place); }
    /// The entities without a parent, oldest first.
    [[nodiscard]] std::vector<Entity*> Roots() const { return _root.Children(); }
    /// Builds an entity from a template. If it is active, its creation calls have run when this returns.
    Entity& Spawn(std::string name, const Template& build, Entity* parent = nullptr, const Transform& local = {});
    /// Holds back creation calls until `wiring` has returned. If it throws, its components are not created.
    void Assemble(const std::function<void()>& wiring);
    /// Destroys at once every root that is not kept across scenes. Only for `Phase::SceneLoads`.
    void ClearScene();

    // Searches find what is active only, and walk the whole tree: keep a handle rather than ask every frame.

    [[nodiscard]] Entity* FindByName(std::string_view name) const;
    [[nodiscard]] Entity* FindByTag(std::string_view tag) const;
    [[nodiscard]] std::vector<Entity*> FindAllByTag(std::string_view tag) const;
    template <typename T>
    [[nodiscard]] T* Find() const
    {
        return _root.FindInChildren<T>();
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> FindAll(bool includeInactive = false) const
    {
        return _root.FindAllInChildren<T>(includeInactive);
    }
    /// The scene's one component of a class: searched on first use, then remembered for as long as it exists.
    template <std::derived_from<Component> T>
    [[nodiscard]] T* Single()
    {
        Handle<T>& known = Get<Handle<T>>();
        if (!known)
            known = Find<T>();
        return known;
    }

    // Services: one object per class that lasts as long as the world, across scenes.
    // They are destroyed after all entities, the newest first.

    /// Makes the service on first use, from the world if it has a constructor for that.
    template <typename T>
    [[nodiscard]] T& Get()
    {
        if (T* service = FindService<T>())
            return *service;
        if constexpr (std::constructible_from<T, World&>)
            return Provide<T>(*this);
        else if constexpr (std::default_initializable<T>)
            return Provide<T>();
        else
            ThrowMissingService(typeid(T));
    }
    /// Makes a service that needs settings, before its first use.
    template <typename T, typename... Args>
    T& Provide(Args&&... args)
    {
        const auto service = std::make_shared<T>(std::forward<Args>(args)...);
        AddService(ServiceSlot<T>(), service);
        return *service;
    }
    template <typename T>
    [[nodiscard]] T* FindService() const
    {
        const std::size_t slot = ServiceSlot<T>();
        return slot < _services.size() ? static_cast<T*>(_services[slot].get()) : nullptr;
    }

private:
    friend class Component;
    friend class Entity;

    template <typename T>
    static std::size_t ServiceSlot()
    {
        static const std::size_t slot = NextServiceSlot();
        return slot;
    }
    static std::size_t NextServiceSlot();
    void AddService(std::size_t slot, std::shared_ptr<void> service);
    [[noreturn]] static void ThrowMissingService(const std::type_info& type);

    void Awaken(const std::vector<Component*>& components);
    void SetTicking(Component& component, bool ticking);
    void AdvanceClocks(double realSeconds);
    void RunStarts();
    void RunTick(Component::Tick tick, void (Component::*call)());
    void RunPhase(Phase phase);
    void DestroyDoomed();
    void NotifyAll(const std::function<void(Component&)>& call);
    [[nodiscard]] std::vector<Entity*> ActiveEntities() const;

    Time _time;
    Log _log;
    Random _random;
    Scheduler _routines{_time.Clock(), _log};
    std::array<Base::Event<>, static_cast<std::size_t>(Phase::Count)> _phases;
    std::vector<std::shared_ptr<void>> _services; ///< By slot.
    std::vector<std::size_t> _serviceOrder;

    Entity _root;
    std::array<std::vector<Component*>, Component::kTickCount> _ticking; ///< Null where one has just left.
    std::vector<Component*>* _assembling = nullptr;
    std::vector<Handle<Component>> _unstarted;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<Handle<Entity>> _doomedEntities;

    double _physicsSecondsDue = 0;
    bool _focused = true;
    bool _quitting = false;
    bool _hasQuit = false;
};

} // namespace Engine
