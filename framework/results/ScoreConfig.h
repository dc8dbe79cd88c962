#pragma once

#include "base/Decimal.h"
#include "base/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace Kiv::Framework
{

// The framework knows an objective by its name, as the stored record and the learning platform do.

/// Scores by objective name, in the order in which they were given.
using ScoreMap = Base::OrderedMap<std::string, Base::Decimal>;

struct ObjectiveConfig
{
    std::string Objective;
    int Sequence = 0;        ///< Display order.
    std::string Description; ///< The title that the trainee sees.
    std::optional<std::string> Advice;

    [[nodiscard]] const std::string& ToString() const { return Objective; }
};

struct LessonObjective
{
    std::optional<std::string> Lesson; ///< Absent for every lesson.
    std::string Objective;
    Base::Decimal Weight;
    std::optional<Base::Decimal> Threshold;       ///< Absent for no verdict.
    std::optional<Base::Decimal> ThresholdAdvice; ///< A score up to this raises the advice flag.

    [[nodiscard]] std::string ToString() const { return Objective + " of " + Lesson.value_or("every lesson"); }
};

/// How a lesson is passed, and what it means to its course.
struct ScoreConfigParams
{
    bool Required = false;                   ///< Counts for the course's completion.
    bool Exam = false;                       ///< Counts for the course's score and success.
    bool ExamPassRequired = false;           ///< Stays incomplete until it is passed.
    Base::Decimal ExamThreshold;             ///< What the weighted total must reach, exam or not.
    Base::Decimal ObjectivesThreshold;       ///< The share of the scored objectives that must be passed.
    std::optional<Base::Decimal> ExamWeight; ///< Absent counts as 1.
};

/// By course id, then by lesson id.
using LessonScoreConfigMap = Base::OrderedMap<std::string, Base::OrderedMap<std::string, ScoreConfigParams>>;

class IObjectiveConfig
{
public:
    virtual ~IObjectiveConfig() = default;

    [[nodiscard]] virtual const std::vector<Framework::ObjectiveConfig>& ObjectiveConfig() const = 0;
    [[nodiscard]] virtual const std::vector<LessonObjective>& LessonObjectivesConfig() const = 0;
    [[nodiscard]] virtual std::string PaceObjective() const = 0;
};

class IScoreConfig : public IObjectiveConfig
{
public:
    [[nodiscard]] virtual const LessonScoreConfigMap& LessonScoreConfigs() const = 0;
};

} // namespace Kiv::Framework
