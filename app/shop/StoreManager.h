#pragma once

#include "engine/scene/Entity.h"
#include "model/Records.h"

namespace Score
{
class LessonManager;
}

namespace App
{

[[nodiscard]] std::string GuestPrefabName(std::string_view guestName);

/// Brings the running lesson's guests to the shop, each after its own interval. In the tutorial it does nothing.
/// A guest that cannot be loaded or initialised is reported, and the round goes on without it.
class StoreManager final : public Engine::Component
{
public:
    using Spot = Engine::Handle<Engine::Entity>;

    /// Loaded guests wait for their turn at `guestLoadPoint`, which should be out of sight.
    StoreManager(std::vector<Spot> guestSpawnPoints, Engine::Entity& guestLoadPoint);

    void OnStart() override;

private:
    using GuestPm = Zel::Trainer::Backend::GuestPm;

    Base::Routine ManageGuests();
    void LoadGuest(const GuestPm& guestPm, const Spot& spawnPoint);
    Base::Routine StartGuest(Spot guest, GuestPm guestPm, Spot spawnPoint);
    void GiveUpOn(const GuestPm& guestPm, Engine::LogLevel level);

    std::vector<Spot> _guestSpawnPoints;
    Spot _guestLoadPoint;
    Engine::Handle<Score::LessonManager> _lessonManager;
};

} // namespace App
