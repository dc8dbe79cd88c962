#pragma once

#include "engine/scene/Entity.h"
#include "game/player/events/ObserverHandler.h"
#include "game/scoring/Vocabulary.h"

namespace Score
{

using Player::ObservableType;

/// What a rule is made with.
struct RuleSetting
{
    Engine::World& world;
    LessonObjectivesRow objective;
    ScoreRulesRow rule;
    Npc* npc = nullptr; ///< Null for the side tasks.
};

/// Watches the event bus and counts, for one guest, the trainee's chances to do a thing right and the successes.
class ScoreRuleBase : public Player::IObserver
{
public:
    /// It hears the events from here on.
    ScoreRuleBase(const RuleSetting& setting, std::vector<ObservableType> observables);

    const LessonObjectivesRow LessonObjective;
    const ScoreRule Rule;
    const Decimal ScoreRuleWeight;
    int TargetScore = 0; ///< The chances.
    int RealScore = 0;   ///< The successes.

    /// Having had no chance is not failing: such a rule does not weigh in its objective.
    [[nodiscard]] bool HasScore() const { return TargetScore > 0; }
    /// Successes over chances, at most 1, to seven significant digits.
    [[nodiscard]] Decimal Score() const;
    [[nodiscard]] int PercentageScore() const;

    void Dispose();

protected:
    /// Whether an event is a chance to judge. `state` is that of the event's guest, and never null for a guest's rule.
    [[nodiscard]] virtual bool CheckStartCondition(const INpcState* state) = 0;

    /// A guest's rule ignores the events of other guests, and those without one.
    [[nodiscard]] bool Concerns(const Npc* fromNpc) const;
    /// The state of the rule's own guest.
    [[nodiscard]] const INpcState& State() const;
    /// Whether the option that the trainee chose last carries the tag. False after a cancelled dialog.
    [[nodiscard]] bool Chose(Tag tag) const;
    void CountChance(bool isSuccess);

    Engine::World& _world;
    Engine::Handle<Npc> _npc;

private:
    std::vector<ObservableType> _observableTypes;
    bool _hasGuest;
};

/// Judges at once, inside the call that raised the event.
class ScoreRuleImmediateBase : public ScoreRuleBase
{
public:
    explicit ScoreRuleImmediateBase(const RuleSetting& setting,
                                    std::vector<ObservableType> observables = {ObservableType::DialogOptionSelected})
        : ScoreRuleBase(setting, std::move(observables))
    {
    }

    void UpdateTriggered(ObservableType observableType, Npc* fromNpc) final;

protected:
    virtual void OpportunityChecker() = 0;
};

/// Judges over time: an event that meets the start condition starts one routine on the guest,
/// and an event that does not stops it.
class ScoreRuleCoroutineBase : public ScoreRuleBase
{
public:
    using ScoreRuleBase::ScoreRuleBase;
    ~ScoreRuleCoroutineBase() override;

    [[nodiscard]] bool IsRunning() const;
    void UpdateTriggered(ObservableType observableType, Npc* fromNpc) final;

protected:
    virtual Base::Routine OpportunityChecker() = 0;

private:
    Engine::RoutineId _checkerCoroutine{};
};

} // namespace Score
