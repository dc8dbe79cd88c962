/*
 * Describes one usage log as nested records, with `LoggingDto` at the root, which the hub client
 * posts to the gateway. Below it stand the facts about the app and device, and those about a
 * round: its dialogs, a score for each guest and one for the lesson. Most members are optional, so
 * a value can be left out instead of being sent as an empty text.
 */
#pragma once

#include "base/DateTime.h"
#include "base/Decimal.h"

#include <optional>
#include <string>
#include <vector>

namespace Kiv::Framework
{

// What the learning platform is told about the use of the app. Enumerations travel as texts in their declared form
// ("Passed", "Top"), unlike those of the progress messages.

struct ApplicationDto
{
    std::optional<std::string> UserId; ///< Empty while nobody is logged in.
    std::optional<std::string> StoreType;
    std::optional<std::string> AppMode;
    std::optional<std::string> AppVersion;
    std::optional<std::string> Platform;
    std::optional<std::string> OperatingSystem;
    std::optional<std::string> DeviceType;
    std::optional<std::string> DeviceModel;
    int SystemMemory = 0; ///< In megabytes.
    std::optional<std::string> GraphicsDevice;
    std::optional<std::string> GraphicsVendor;
    std::optional<std::string> GraphicsVersion;
    Base::Decimal QualityScore;
    int QualityLevel = 0;
    std::optional<std::string> AssetBundleQuality;
};

// Both sides of a conversation use this record, in two separate lists, so the time stamp is what
// can relate a player's line to a guest's.
struct DialogEventDto
{
    Base::DateTime TimeStamp;
    int GuestId = 0;
    std::optional<std::string> DialogAssetId;
};

struct ObjectiveScoreDto
{
    std::optional<std::string> Objective;
    Base::Decimal Score;
    std::optional<std::string> SuccessStatus;
};

struct ScoreRuleScoreDto
{
    std::optional<std::string> ScoreRule;
    Base::Decimal Score;
    std::optional<std::string> FeedbackType;
    std::optional<std::string> FeedbackLine;
};

// Carries the same score lists as the lesson's own record below, but for a single guest, told
// apart by `GuestId`.
struct GuestScoreDataDto
{
    int GuestId = 0;
    std::optional<std::vector<ScoreRuleScoreDto>> ScoreRuleScores;
    std::optional<std::vector<ObjectiveScoreDto>> ObjectiveScores;
    Base::Decimal Score;
    std::optional<std::string> SuccessStatus;
};

struct LessonScoreDataDto
{
    std::optional<std::vector<ScoreRuleScoreDto>> ScoreRuleScores;
    std::optional<std::vector<ObjectiveScoreDto>> ObjectiveScores;
    Base::Decimal Score;
    std::optional<std::string> SuccessStatus;
    // Kept apart from `SuccessStatus`, so completing a lesson and succeeding in it are reported
    // separately.
    std::optional<std::string> CompletionStatus;
};

struct GameRoundDto
{
    std::optional<std::string> Lesson;
    int AppPlayTime = 0;   ///< Seconds, without pauses.
    int GameRoundTime = 0; ///< Seconds, without pauses.
    std::optional<std::vector<DialogEventDto>> PlayerDialogs;
    std::optional<std::vector<DialogEventDto>> GuestDialogs;
    std::optional<std::vector<GuestScoreDataDto>> GuestScores;
    std::optional<LessonScoreDataDto> LessonScore;
};

// Each part is optional, so a log can carry one without the other.
struct LoggingDto
{
    // The types are qualified because the members have the same names.
    std::optional<Framework::ApplicationDto> ApplicationDto;
    std::optional<Framework::GameRoundDto> GameRoundDto;
};

} // namespace Kiv::Framework
