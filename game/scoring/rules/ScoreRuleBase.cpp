/*
 * Counts chances and successes for a scoring rule and turns them into a score. The constructor
 * subscribes the rule to its event types. UpdateTriggered then drops the events of other guests
 * and asks the derived class whether the start condition holds. The immediate kind judges inside
 * that call, while the coroutine kind keeps at most one routine going on the guest.
 */
#include "game/scoring/rules/ScoreRuleBase.h"

#include "engine/scene/World.h"
#include "game/guests/Npc.h"

namespace Score
{

ScoreRuleBase::ScoreRuleBase(const RuleSetting& setting, std::vector<ObservableType> observables)
    : LessonObjective(setting.objective), Rule(setting.rule.ScoreRule), ScoreRuleWeight(setting.rule.Weight),
      _world(setting.world), _npc(setting.npc), _observableTypes(std::move(observables)), _hasGuest(setting.npc)
{
    for (const ObservableType kind : _observableTypes)
        _world.Get<Player::ObserverHandler>().Subscribe(*this, kind);
}

Decimal ScoreRuleBase::Score() const
{
    if (!HasScore())
        return 0;
    return Decimal::FromFloat(Engine::Clamp01(static_cast<float>(RealScore) / static_cast<float>(TargetScore)));
}

int ScoreRuleBase::PercentageScore() const
{
    return (Score() * 100).Round().ToInt();
}

void ScoreRuleBase::Dispose()
{
    for (const ObservableType kind : _observableTypes)
        _world.Get<Player::ObserverHandler>().Unsubscribe(*this, kind);
}

bool ScoreRuleBase::Concerns(const Npc* fromNpc) const
{
    // _hasGuest outlives the handle: once the guest is gone, _npc is empty and the rule ignores
    // events instead of passing for a side-task rule.
    return !_hasGuest || (_npc && fromNpc && fromNpc->Id() == _npc->Id());
}

const INpcState& ScoreRuleBase::State() const
{
    return _npc->State();
}

bool ScoreRuleBase::Chose(Tag tag) const
{
    const auto& option = State().LastSelectedDialogOption();
    return option && option->HasTag(tag);
}

void ScoreRuleBase::CountChance(bool isSuccess)
{
    TargetScore += 1;
    RealScore += isSuccess ? 1 : 0;
}

void ScoreRuleImmediateBase::UpdateTriggered(ObservableType, Npc* fromNpc)
{
    if (Concerns(fromNpc) && CheckStartCondition(fromNpc ? &fromNpc->State() : nullptr))
        OpportunityChecker();
}

ScoreRuleCoroutineBase::~ScoreRuleCoroutineBase()
{
    if (_npc)
        _npc->StopRoutine(_checkerCoroutine);
}

bool ScoreRuleCoroutineBase::IsRunning() const
{
    return _npc && _npc->IsRoutineRunning(_checkerCoroutine);
}

void ScoreRuleCoroutineBase::UpdateTriggered(ObservableType, Npc* fromNpc)
{
    // Past this check, a rule made with a guest has both fromNpc and _npc set, so neither is
    // tested again below.
    if (!Concerns(fromNpc))
        return;
    if (!CheckStartCondition(&fromNpc->State()))
        _npc->StopRoutine(_checkerCoroutine);
    else if (!IsRunning())
        _checkerCoroutine = _npc->StartRoutine(OpportunityChecker());
}

} // namespace Score
