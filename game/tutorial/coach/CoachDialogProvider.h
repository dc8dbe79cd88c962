#pragma once

#include "model/DialogOptionPm.h"

namespace Zel::Trainer::Backend
{
class TrainerBackend;
}

namespace Tutorial
{

/// Which lines the trainee can say to the coach.
enum class CoachState
{
    PracticeDialog,
    EndingQuestion,
    Free
};

/// The coach has no conversation machine: the options are fixed lists, and an answer is found by its name.
/// A key without a line throws the back-end's error.
class CoachDialogProvider
{
public:
    using DialogOptionPm = Zel::Trainer::Backend::DialogOptionPm;

    explicit CoachDialogProvider(const Zel::Trainer::Backend::TrainerBackend& trainerBackend)
        : _trainerBackend(trainerBackend)
    {
    }

    /// The keys, in the order offered. Throws `Base::ArgumentOutOfRangeError` for an unknown state.
    [[nodiscard]] static std::vector<std::string_view> GetAvaliableOptions(CoachState currentState);
    [[nodiscard]] std::vector<DialogOptionPm> GetDialogOptions(CoachState currentState) const;
    [[nodiscard]] DialogOptionPm GetCoachReaction(const DialogOptionPm& playerSaid) const;

private:
    [[nodiscard]] DialogOptionPm Line(std::string_view key) const;

    const Zel::Trainer::Backend::TrainerBackend& _trainerBackend;
};

} // namespace Tutorial
