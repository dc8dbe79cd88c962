/*
 * Turns the coach's state into the lines that the trainee may choose, and a chosen line into her
 * answer. Both go by key through Line, which fetches the row from the back-end.
 */
#include "game/tutorial/coach/CoachDialogProvider.h"

#include "backend/TrainerBackend.h"
#include "base/Errors.h"
#include "base/Text.h"

using Zel::Trainer::Backend::DialogOptionPm;

namespace Tutorial
{

std::vector<std::string_view> CoachDialogProvider::GetAvaliableOptions(CoachState currentState)
{
    switch (currentState)
    {
    case CoachState::PracticeDialog: return {"tut_player_hoi", "tut_player_goedemiddag"};
    case CoachState::EndingQuestion:
        return {"tut_player_rondleidingOpnieuw", "tut_player_productenZoeken", "tut_player_klaar"};
    case CoachState::Free: return {"tut_player_hoi", "tut_player_watgajedoen", "tut_player_wanneerWerken"};
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    throw Base::ArgumentOutOfRangeError("currentState");
}

std::vector<DialogOptionPm> CoachDialogProvider::GetDialogOptions(CoachState currentState) const
{
    std::vector<DialogOptionPm> options;
    for (const std::string_view key : GetAvaliableOptions(currentState))
        options.push_back(Line(key));
    return options;
}

// The answer's key follows from the trainee's: "tut_player_hoi" gives "tut_colleague_hoi". Each
// option therefore needs a matching colleague line.
DialogOptionPm CoachDialogProvider::GetCoachReaction(const DialogOptionPm& playerSaid) const
{
    return Line(Base::ReplaceAll(playerSaid.DialogAssetId, "player", "colleague"));
}

DialogOptionPm CoachDialogProvider::Line(std::string_view key) const
{
    return {0, _trainerBackend.GetDialogsRow(key), {}, key};
}

} // namespace Tutorial
