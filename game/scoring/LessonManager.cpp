/*
 * Ends a lesson round and turns its rule sets into a result, feedback and usage records. `Poll`
 * looks twice a second whether the guests are done and calls `EndLessonRound`, which lets
 * `LessonScoreManager::EndRound` do the work before it raises the event. The scores come from the
 * world's `ScoreManager` and go to the lesson runner, in the order scores, guest feedback, coach
 * feedback, finish. The usage records are filled along the way and handed to the current game
 * round last.
 */
#include "game/scoring/LessonManager.h"

#include "engine/scene/World.h"
#include "framework/session/ILessonRunner.h"
#include "game/guests/Npc.h"
#include "game/scoring/Feedback.h"
#include "game/scoring/ScoreManager.h"
#include "stage/TrainingGlobals.h"
#include "stage/logging/GameDataLogger.h"
#include "stage/navigation/Navigator.h"

namespace Score
{

void LessonScoreManager::EndRound()
{
    LogInfo("===============START SCORE CALCULATIONS===================");
    // Set before any of the work, so `HasResult` is true from here on and `Poll` does not start a
    // second calculation.
    Ended = true;
    const auto& globals = _world.Get<StageFramework::TrainingGlobals>();
    const auto runner = globals.Navigator->CurrentLessonRunner;
    auto& scoreManager = _world.Get<ScoreManager>();

    // The side tasks join after the lesson's scores are taken: they feed the coach, never the result.
    const std::vector<ObjectiveScore> guestAverages = scoreManager.AverageGuestsObjectiveScores();
    // The averages must have been worked out before this: `AddObjectiveScores` appends to the
    // stored list and throws if there is none. `guestAverages` is a copy, so it stays free of the
    // side tasks.
    if (ScoreRulesManager* tasks = scoreManager.TaskScores())
        scoreManager.AddObjectiveScores(tasks->ObjectiveScores());

    Kiv::Framework::ScoreMap scores;
    for (const ObjectiveScore& average : guestAverages)
    {
        LogInfo("[Score calculation] objective score: " + average.ToString() + " = " + average.Score.ToString());
        scores[average.ToString()] = average.Score;
    }
    runner->SetScores(std::move(scores));

    const GuestFeedbackManager guestFeedback(*globals.TrainerBackend, runner->CurrentLessonId());
    std::vector<FeedbackLine> guestLines;
    std::vector<Kiv::Framework::GuestScoreDataDto> guestRecords;
    for (const auto& set : scoreManager.GuestScores())
    {
        const Engine::Handle npc = set->Npc();
        LogInfo("[Score calculation] Determine scores for: " + npc->GetEntity().Name());
        // Line and record are added in the same pass, so both lists follow the order of the
        // guests' sets. The reference from `emplace_back` holds only until the vector next grows,
        // and is used within this call alone.
        guestLines.push_back(guestFeedback.DetermineFeedback(npc->Id(), npc->Name(), set->ObjectiveScores(),
                                                             guestRecords.emplace_back()));
    }
    runner->SetGuestFeedback(std::move(guestLines));

    Kiv::Framework::LessonScoreDataDto record;
    const CoachFeedbackManager coachFeedback(*globals.TrainerBackend, _world.GetRandom());
    // This second call returns the stored averages, now with the side tasks' objectives at the
    // end.
    runner->SetCoachFeedback(coachFeedback.DetermineFeedback(scoreManager.AverageGuestsObjectiveScores(), record));
    runner->ManualFinish();

    // A trainee who is on the way out has had the round's usage record sent already.
    if (auto* round = globals.GameDataLogger->GetCurrentGameRoundDto())
    {
        const auto lesson = globals.Navigator->LastLessonInfo();
        record.CompletionStatus = Base::NameOf(lesson->Result.Status.CompletionStatus);
        record.SuccessStatus = Base::NameOf(lesson->Result.Status.SuccessStatus);
        // A lesson without a score is recorded as 0.
        record.Score = lesson->Result.LessonScore ? lesson->Result.LessonScore->Score : 0;
        round->LessonScore = std::move(record);
        round->GuestScores = std::move(guestRecords);
    }

    // The round can end while the shop fades out after a logout. Its result then waits for that user's next login.
    if (!globals.Navigator->IsValid())
        return;
    // The sync is only started here; the flag below is set without waiting for its outcome.
    _world.Routines().Start(TrySyncData());
    scoreManager.IsEndScoreCalculated = true;
}

Base::Routine LessonScoreManager::TrySyncData() const
{
    return _world.Get<StageFramework::TrainingGlobals>().Navigator->SyncData([](auto...) {});
}

void LessonManager::OnStart()
{
    // Must exist before `Poll` can end a round, because `EndLessonRound` uses it without a check.
    _lessonScoreManager = std::make_unique<LessonScoreManager>(GetWorld());
    StartRoutine(Poll());
}

void LessonManager::Register(Npc& npc)
{
    // Registering the same guest twice keeps one entry; a duplicate would count towards the
    // expected total.
    if (std::ranges::find(_npcs, &npc, &Engine::Handle<Npc>::Get) == _npcs.end())
        _npcs.emplace_back(npc);
}

void LessonManager::Drop(const Npc& npc)
{
    std::erase_if(_npcs, [&](const Npc* listed) { return listed == &npc; });
    GetWorld().Get<ScoreManager>().Drop(npc);
}

bool LessonManager::RoundEnded() const
{
    // `all_of` is true for an empty list, so the first test keeps a round without guests open.
    // With a total of 3 lowered to 2, the round ends once two guests are listed and both are done.
    return !_npcs.empty() && std::ssize(_npcs) >= TotalNumberOfGuests &&
           std::ranges::all_of(_npcs, [](const auto& npc) { return npc->State().IsNpcDone(); });
}

void LessonManager::EndLessonRound()
{
    _lessonScoreManager->EndRound();
    OnEndRoundEvent.Raise();
}

Base::Routine LessonManager::Poll()
{
    constexpr float kUpdateSeconds = 0.5f;
    while (!HasResult())
    {
        co_await Base::Seconds(kUpdateSeconds);
        // Asked again after the wait, since `EndLessonRound` is public and may have been called in
        // the meantime.
        if (!HasResult() && RoundEnded())
            EndLessonRound();
    }
}

} // namespace Score
