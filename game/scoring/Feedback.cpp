/*
 * Turns objective and rule scores into spoken feedback and fills the score records along the way.
 * For a guest, the weighted objectives decide between pass and fail, and that result decides
 * whether one line of praise or one tip is looked for. For the coach, each objective offers its
 * own candidates, which are then thinned out by priority across the lesson. The texts, thresholds
 * and priorities come from the backend content, and a rule without a row there yields no line.
 */
#include "game/scoring/Feedback.h"

#include "base/Errors.h"

#include <fmt/core.h>

#include <algorithm>

using namespace Kiv::Framework;

namespace Score
{
namespace
{

// Up to this many tops stay in the draw and one is said, whereas the tips that remain are all
// said. Both limits apply twice, first within an objective and then over all of them.
constexpr std::size_t kCoachTopChoices = 3;
constexpr std::size_t kCoachTips = 2;

const char* SuccessText(bool passed)
{
    return passed ? "Passed" : "Failed";
}

ObjectiveScoreDto RecordOf(const ObjectiveScore& score)
{
    return {score.ToString(), score.Score, SuccessText(score.IsPassed())};
}

ScoreRuleScoreDto RecordOf(const ScoreRuleResult& result, bool top, std::string_view line)
{
    return {Base::NameOf(result.ScoreRule), result.Score, top ? "Top" : "Tip", std::string(line)};
}

std::vector<Feedback> Best(std::vector<Feedback> candidates, std::size_t amount)
{
    // The lowest priority number comes first, and equal ones keep the order in which they were
    // found.
    std::ranges::stable_sort(candidates, {}, &Feedback::Priority);
    // Without the minimum, a short list would be padded with empty entries.
    candidates.resize(std::min(amount, candidates.size()));
    return candidates;
}

} // namespace

GuestFeedbackManager::GuestFeedbackManager(const TrainerBackend& content, std::string_view lessonId) : _content(content)
{
    // The thresholds are read once, so a manager serves the one lesson it was made for. A lesson
    // without a menu entry throws.
    const auto* menu = content.GetMenu(lessonId);
    if (!menu)
        throw Base::MissingItemError("No menu entry found for lesson: " + std::string(lessonId));
    _examThreshold = menu->ExamThreshold;
    _objectivesThreshold = menu->ObjectivesThreshold;
}

FeedbackLine GuestFeedbackManager::DetermineFeedback(int guestId, std::string guestName,
                                                     std::span<const ObjectiveScore> scores,
                                                     GuestScoreDataDto& record) const
{
    Decimal weighted;
    Decimal weights;
    for (const ObjectiveScore& score : scores)
    {
        weighted += score.Score * score.Weight;
        weights += score.Weight;
        LogInfo("[Score calculation] Guest objective score: " + score.ToString() + " = " + score.Score.ToString());
    }

    Decimal total = 1;
    Decimal passedShare = 1;
    if (weights.IsZero())
    {
        // With no weight to divide by, total and share both stay at 1. Dropping the scores means
        // that no objective is recorded and no line is found.
        scores = {};
    }
    else
    {
        // Scores of 1 with weight 3 and 0.5 with weight 1 give 3.5 / 4 = 0.875. Weights do not
        // enter the share below, where one pass out of two is 0.5. A nonzero weight also means
        // that there is at least one score to divide by.
        total = weighted / weights;
        passedShare = Decimal(std::ranges::count_if(scores, &ObjectiveScore::IsPassed)) / std::ssize(scores);
        LogInfo(fmt::format("[Score calculation] Guest total score: {} / {} = {}", weighted.ToString(),
                            weights.ToString(), total.ToString()));
    }

    const bool passed = total >= _examThreshold && passedShare >= _objectivesThreshold;
    LogInfo(fmt::format("[Score calculation] Guest {} success status: {}", guestId, SuccessText(passed)));
    // Replaces whatever the record held. Both lists must exist before `SelectFeedback` pushes into
    // them, and they stay present but empty when nothing is added.
    record = {.GuestId = guestId, .Score = total, .SuccessStatus = SuccessText(passed)};
    record.ScoreRuleScores.emplace();
    record.ObjectiveScores.emplace();
    return {std::move(guestName), total, SelectFeedback(guestId, scores, record, passed),
            passed ? FeedbackType::Top : FeedbackType::Tip};
}

std::string GuestFeedbackManager::SelectFeedback(int guestId, std::span<const ObjectiveScore> scores,
                                                 GuestScoreDataDto& record, bool top) const
{
    std::vector<Feedback> candidates;
    for (const ObjectiveScore& score : scores)
    {
        record.ObjectiveScores->push_back(RecordOf(score));
        // A guest who passed speaks only about passed objectives, and one who failed only about
        // failed ones. The objective is recorded either way.
        if (score.IsPassed() != top)
            continue;
        for (const ScoreRuleResult& result : score.ScoreRuleResults)
        {
            const auto* row = _content.GetGuestFeedback(guestId, result.ScoreRule);
            const std::string_view line = !row ? "" : top ? row->Top : row->Tip;
            // Comes before the check for a row, so a rule without feedback still shows up in the
            // record.
            record.ScoreRuleScores->push_back(RecordOf(result, top, line));
            if (!row)
                continue;
            LogInfo(fmt::format(
                "[Score calculation] GuestId {} - feedback ScoreRule: {} Score: {} Feedback Threshold: {}", guestId,
                Base::NameOf(result.ScoreRule), result.Score.ToString(), row->Threshold.ToString()));
            // A score equal to the threshold counts as praise: with 0.6 against 0.6 a top applies
            // and a tip does not.
            if ((result.Score >= row->Threshold) == top)
                candidates.push_back({std::string(line), row->Priority});
        }
    }
    if (candidates.empty())
        return {};

    std::ranges::stable_sort(candidates, {}, &Feedback::Priority);
    LogInfo(fmt::format("[Score calculation] ==== Possible guest feedback ordered (returning first {}): ====",
                        top ? "TOP" : "TIP"));
    for (const Feedback& candidate : candidates)
        LogInfo(fmt::format("[Score calculation] - feedback: {} = {}", top ? "top" : "tip", candidate.Line));

    // A candidate may have an empty text. It is passed over for the next in priority, and if all
    // are empty nothing is said.
    const auto said =
        std::ranges::find_if(candidates, [](const Feedback& candidate) { return !candidate.Line.empty(); });
    return said == candidates.end() ? "" : said->Line;
}

std::vector<FeedbackLine> CoachFeedbackManager::DetermineFeedback(std::span<const ObjectiveScore> objectiveScores,
                                                                  LessonScoreDataDto& record) const
{
    record.ScoreRuleScores.emplace();
    record.ObjectiveScores.emplace();
    std::vector<Feedback> tops;
    std::vector<Feedback> tips;
    for (const ObjectiveScore& score : objectiveScores)
    {
        record.ObjectiveScores->push_back(RecordOf(score));
        const bool isTip = !score.IsPassed();
        // Passed objectives feed the tops and failed ones the tips, each cut to its limit before
        // joining the rest.
        std::ranges::move(
            SelectObjectiveFeedbacks(isTip ? kCoachTips : kCoachTopChoices, isTip, score.ScoreRuleResults, record),
            std::back_inserter(isTip ? tips : tops));
    }

    std::vector<FeedbackLine> lines;
    // Five passed objectives can bring 15 tops. Three remain after the cut and one is drawn, so
    // equal scores may earn different praise.
    if (tops = Best(std::move(tops), kCoachTopChoices); !tops.empty())
        lines.push_back({"coach", 0, tops[_random.Integer(0, static_cast<int>(tops.size()))].Line, FeedbackType::Top});
    for (const Feedback& tip : Best(std::move(tips), kCoachTips))
        lines.push_back({"coach", 0, tip.Line, FeedbackType::Tip});
    return lines;
}

std::vector<Feedback> CoachFeedbackManager::SelectObjectiveFeedbacks(std::size_t amount, bool isTip,
                                                                     std::span<const ScoreRuleResult> results,
                                                                     LessonScoreDataDto& record) const
{
    std::vector<Feedback> candidates;
    for (const ScoreRuleResult& result : results)
    {
        const auto* row = _content.GetCoachFeedback(result.ScoreRule);
        // Unlike for a guest, a rule without a row is left out of the record too.
        if (!row)
            continue;
        LogInfo(fmt::format("[Score calculation] Coach  - ScoreRule: {} Score: {} Feedback Threshold: {}",
                            Base::NameOf(result.ScoreRule), result.Score.ToString(), row->Threshold.ToString()));

        // With a threshold of 0.5, a score of 0.4 suits a tip, while 0.5 suits a top.
        const bool applies = (result.Score < row->Threshold) == isTip;
        const std::string_view line = !applies ? "" : isTip ? row->Tip : row->Top;
        if (!line.empty())
        {
            LogInfo(fmt::format("[Score calculation] Coach  - {}: {}", isTip ? "tip" : "top", line));
            candidates.push_back({std::string(line), isTip ? row->PriorityTip : row->PriorityTop});
        }
        // Recorded even if the threshold rules the remark out, and before the cut to `amount`, so
        // the record can hold more than the coach says.
        record.ScoreRuleScores->push_back(RecordOf(result, !isTip, line));
    }
    return Best(std::move(candidates), amount);
}

} // namespace Score
