#pragma once

#include "app/developer/GUILogWindow.h"

#include <map>

namespace Guest
{
class Npc;
}

namespace Helpers
{

/// For tuning the guests: a window for each that lists its state. In the mode "Development", L shows and hides the
/// windows and T doubles the game's speed. It exists while there are guests.
class NpcStateLogger final : public Engine::Component
{
public:
    /// What lasts from one logger to the next. A world service, which follows the guests from its first use on.
    class Tracker
    {
    public:
        explicit Tracker(Engine::World& world);

        void Register(Guest::Npc& npc);
        void UnRegister(Guest::Npc& npc);

        /// Whether the windows are shown.
        bool IsActive = false;
        std::map<Guest::Npc*, Engine::Handle<GUILogger::GUILogWindow>> TrackedNpc;

    private:
        Engine::World& _world;
        Engine::Handle<NpcStateLogger> _logger;
        Base::Subscription _onInitialized;
        Base::Subscription _onDestroyed;
    };

    static constexpr GUILogger::GUILogWindowSize DefaultWindowSize{245, 16, 0.55f};

    [[nodiscard]] static GUILogger::LogValues GetNpcValues(const Guest::Npc& npc);
    void ToggleLogger(bool isActive);
    void UpdateNpcStateLogger() const;

    void OnStart() override { StartRoutine(Start()); }
    void OnUpdate() override;

private:
    Base::Routine Start();
    Base::Routine KeepRefreshing(double firstDelaySeconds) const;

    bool _readsKeys = false;
    Engine::RoutineId _refresh{};
};

/// At most one decimal and no leading zero: 0.5 is ".5", and 0 is empty.
[[nodiscard]] std::string InTenths(float number);

} // namespace Helpers
