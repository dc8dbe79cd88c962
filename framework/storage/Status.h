#pragma once

#include "base/Decimal.h"
#include "base/NamedEnum.h"

#include <string>

namespace Kiv::Framework
{

KESTROW_NAMED_ENUM(CompletionStatus, Unknown, Incomplete, Complete)
KESTROW_NAMED_ENUM(SuccessStatus, Unknown, Failed, Passed)
/// Praise, or advice.
KESTROW_NAMED_ENUM(FeedbackType, Top, Tip)

/// How a lesson or a course stands.
struct Status
{
    Framework::CompletionStatus CompletionStatus = Framework::CompletionStatus::Unknown;
    Framework::SuccessStatus SuccessStatus = Framework::SuccessStatus::Unknown;

    [[nodiscard]] bool IsComplete() const { return CompletionStatus == Framework::CompletionStatus::Complete; }
    [[nodiscard]] bool IsPassed() const { return SuccessStatus == Framework::SuccessStatus::Passed; }
    [[nodiscard]] bool IsFailed() const { return SuccessStatus == Framework::SuccessStatus::Failed; }
    /// As in "Complete - Passed".
    [[nodiscard]] std::string ToString() const;

    bool operator==(const Status&) const = default;
};

/// What a guest or the coach says about a round.
struct FeedbackLine
{
    using FeedbackType = Framework::FeedbackType;

    std::string Id;      ///< The guest's name, or "coach".
    Base::Decimal Score; ///< The guest's total; 0 for the coach.
    std::string Feedback;
    FeedbackType Type = FeedbackType::Top;
};

} // namespace Kiv::Framework
