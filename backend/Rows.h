#pragma once

#include "base/Decimal.h"
#include "framework/ITrainerBackend.h"
#include "model/DialogRows.h"

// The rows of the files in tables/, with the columns as fields. Their texts are constants of the program.

namespace Zel::Trainer::Backend
{

using CoursesRow = Kiv::Framework::ICoursesRow;
using FwLabelsRow = Kiv::Framework::IFwLabelsRow;
using LessonsRow = Kiv::Framework::ILessonsRow;
using MenuRow = Kiv::Framework::IMenuRow;
using Kiv::Framework::FwLabel;

/// The scenario that a lesson plays.
struct CasesRow
{
    /// Selects the cast and the side tasks.
    int CaseID = 0;
    std::string_view Case;
    int LocaleID = 0;
    std::string_view Locale;
    int CastingID = 0;
    int NumberOfSeeds = 0;
    std::string_view StoreType;
    std::string_view StageType;
    std::string_view CaseType;

    [[nodiscard]] std::string_view ToString() const { return Case; }
};

struct LocalesRow
{
    std::string_view Locale;
    /// Chooses the player's voice.
    std::string_view PlayerGender;
    bool IsDefault = false;
};

/// The caption of a kind of component.
struct LabelsRow
{
    std::optional<Backend::Category> Category;
    std::optional<Backend::Label> Label;
    /// The qualified name of the component's class.
    std::optional<std::string_view> Component;
    std::string_view Caption;

    [[nodiscard]] std::string_view ToString() const { return Caption; }
};

struct ObjectivesRow
{
    std::string_view Locale;
    Backend::Objective Objective{};
    /// The order of display.
    int Sequence = 0;
    std::string_view Title;
};

/// An objective that a lesson judges.
struct LessonObjectivesRow
{
    std::string_view Lesson;
    Backend::Objective Objective{};
    /// Within the lesson's score.
    Base::Decimal Weight;
    /// The score at which the objective is passed.
    Base::Decimal Threshold;
};

struct ScoreRulesRow
{
    Backend::Objective Objective{};
    int ScoreRuleID = 0;
    Backend::ScoreRule ScoreRule{};
    /// Within the objective's score.
    Base::Decimal Weight;
};

/// What the coach says about one rule: the tip for a score below the threshold, otherwise the top.
struct CoachFeedbackRow
{
    std::string_view Locale;
    std::string_view Tip;
    /// Empty when there is no praise for this rule.
    std::string_view Top;
    Backend::ScoreRule ScoreRule{};
    Base::Decimal Threshold;
    /// The smaller, the more important.
    Base::Decimal PriorityTip;
    Base::Decimal PriorityTop;
    Backend::Objective Objective{};
};

/// The same from one guest.
struct GuestFeedbackRow
{
    std::string_view Locale;
    int GuestID = 0;
    std::string_view Tip;
    std::string_view Top;
    Backend::ScoreRule ScoreRule{};
    Base::Decimal Threshold;
    Base::Decimal Priority;
    Backend::Objective Objective{};
};

/// A character. The personal particulars are fictional, and nothing shows them.
struct GuestsRow
{
    std::string_view Guest;
    int GuestPropertyID = 0;
    int GuestID = 0;
    int LocaleID = 0;
    std::string_view PersonalName;
    std::string_view Gender;
    int Age = 0;
    std::string_view DateOfBirth;
    std::string_view Street;
    std::string_view HouseNumber;
    std::string_view City;
    std::string_view Zipcode;
    std::string_view Country;
    std::string_view PhoneNumber;
    std::string_view Salutation;
    std::string_view Title;
    std::optional<std::string_view> Personality;
};

/// One guest's visit in one case. `GuestPm` explains the columns.
struct CastingGuestsRow
{
    int CaseId = 0;
    std::string_view Locale;
    int GuestID = 0;
    int Sequence = 0;
    Backend::Motive Motive{};
    Backend::Target Target{};
    std::optional<Backend::Characteristic> Characteristic;
    int SpawnInterval = 0;
    Base::Decimal Patience;
    bool CanCompliment = false;
};

/// One side task of one case. `TaskPm` explains the columns.
struct CastingTasksRow
{
    int CastingID = 0;
    int CaseId = 0;
    int TaskTypeID = 0;
    std::string_view TaskType;
    int Intensity = 0;
};

/// The department of a product.
struct PoiTargetsRow
{
    Backend::Category Category{};
    Backend::Target Target{};
};

// These list the members of an enumeration.

struct CategoriesRow
{
    Backend::Category Category{};
};

struct CharacteristicsRow
{
    Backend::Characteristic Characteristic{};
};

struct EmotionsRow
{
    Backend::Emotion Emotion{};
};

struct GesturesRow
{
    Backend::Gesture Gesture{};
};

struct MotivesRow
{
    Backend::Motive Motive{};
};

struct TagsRow
{
    Backend::Tag Tag{};
};

struct TargetsRow
{
    Backend::Target Target{};
};

} // namespace Zel::Trainer::Backend
