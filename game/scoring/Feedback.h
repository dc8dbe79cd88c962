#pragma once

#include "backend/TrainerBackend.h"
#include "engine/scene/Random.h"
#include "framework/clients/UsageLog.h"
#include "framework/storage/Status.h"
#include "game/scoring/ObjectiveScore.h"

// Choosing what the guests and the coach say about a round. Both also fill the usage log's score records.
namespace Score
{

using Kiv::Framework::FeedbackLine;
using Zel::Trainer::Backend::TrainerBackend;

/// A line that could be said. The lowest priority is preferred.
struct Feedback
{
    std::string Line;
    Decimal Priority;
};

class GuestFeedbackManager
{
public:
    GuestFeedbackManager(const TrainerBackend& content, std::string_view lessonId);

    /// A guest's total, and a top if the trainee passed with it or else a tip. Without scores the total is 1.
    [[nodiscard]] FeedbackLine DetermineFeedback(int guestId, std::string guestName,
                                                 std::span<const ObjectiveScore> scores,
                                                 Kiv::Framework::GuestScoreDataDto& record) const;

private:
    [[nodiscard]] std::string SelectFeedback(int guestId, std::span<const ObjectiveScore> scores,
                                             Kiv::Framework::GuestScoreDataDto& record, bool top) const;

    const TrainerBackend& _content;
    Decimal _examThreshold;
    Decimal _objectivesThreshold;
};

class CoachFeedbackManager
{
public:
    CoachFeedbackManager(const TrainerBackend& content, Engine::Random& random) : _content(content), _random(random) {}

    /// At most one top, drawn from the best three, and then at most two tips.
    [[nodiscard]] std::vector<FeedbackLine> DetermineFeedback(std::span<const ObjectiveScore> objectiveScores,
                                                              Kiv::Framework::LessonScoreDataDto& record) const;

private:
    [[nodiscard]] std::vector<Feedback> SelectObjectiveFeedbacks(std::size_t amount, bool isTip,
                                                                 std::span<const ScoreRuleResult> results,
                                                                 Kiv::Framework::LessonScoreDataDto& record) const;

    const TrainerBackend& _content;
    Engine::Random& _random;
};

} // namespace Score
