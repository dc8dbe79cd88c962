#pragma once

#include "engine/scene/Entity.h"

namespace Guest
{
class Npc;
}

namespace Score
{

/// Turns the rule sets of a round into the lesson's result, feedback and usage records.
class LessonScoreManager
{
public:
    explicit LessonScoreManager(Engine::World& world) : _world(world) {}

    bool Ended = false;

    void EndRound();
    /// Ignores the outcome: after a failure, the next sync sends the result.
    [[nodiscard]] Base::Routine TrySyncData() const;

private:
    Engine::World& _world;
};

/// Ends the round when all its guests have left. Its entity is tagged "GameController".
class LessonManager final : public Engine::Component
{
public:
    /// Set before the first guest is placed, and lowered for each one that fails to come.
    int TotalNumberOfGuests = 0;
    /// Raised when the result has been stored.
    Base::Event<> OnEndRoundEvent;

    void Register(Guest::Npc& npc);
    /// Neither awaits nor scores a guest that failed to initialise.
    void Drop(const Guest::Npc& npc);

    /// All guests have come and gone. A round in which none came never ends.
    [[nodiscard]] bool RoundEnded() const;
    [[nodiscard]] bool HasResult() const { return _lessonScoreManager && _lessonScoreManager->Ended; }
    [[nodiscard]] const std::vector<Engine::Handle<Guest::Npc>>& Guests() const { return _npcs; }
    void EndLessonRound();

    void OnStart() override;

private:
    Base::Routine Poll();

    std::vector<Engine::Handle<Guest::Npc>> _npcs;
    std::unique_ptr<LessonScoreManager> _lessonScoreManager;
};

} // namespace Score
