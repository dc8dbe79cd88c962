/*
 * Turns a dialog id with placeholders into the id of one concrete line for a guest, and tells
 * under which id a line is spoken. `SpokenAs` compares whole ids with their placeholders still in
 * them, so it must be asked before `ExpandDialogId` has filled them in.
 */
#include "backend/DialogAssetId.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "framework/randoms/IRandomProvider.h"

#include <limits>

namespace Zel::Trainer::Backend
{

namespace
{

constexpr std::string_view kRandom = "[random:";

constexpr struct
{
    std::string_view id;
    std::string_view spokenAs;
} kBorrowedLines[] = {
    {"BenoemOnderzoek_[gender]", "BenoemOnderzoek"},
    {"KlachtRustig", "KlachtRustig_[gender]"},
    {"KlachtOpenVraag_[salutation]", "KlachtOpenVraag_[title]"},
    {"KlantWeggaan", "KlachtWeggaan"},
};

/// `bounds` is "1-4]".
int DrawVariant(std::string_view bounds, Kiv::Framework::IRandomProvider& random)
{
    const auto numbers = Base::Split(bounds.substr(0, bounds.size() - 1), '-');
    const auto low = Base::ParseInt(numbers.front());
    const auto high = Base::ParseInt(numbers.back());
    // The highest `int` is refused because the count below could overflow: from 0 it would be one
    // too many.
    if (numbers.size() != 2 || !low || !high || *low > *high || *high == std::numeric_limits<int>::max())
        throw Base::NumberFormatError("Not a range of variants: [random:" + std::string(bounds));
    // For "1-4]" this draws from 4 values and adds 1.
    return *low + random.GetNext(*high - *low + 1);
}

} // namespace

std::string ExpandDialogId(std::string_view dialogId, const INpcState& npcState,
                           Kiv::Framework::IRandomProvider& random)
{
    std::string key(dialogId);
    // Without "_[" the id is returned as it is, even if it begins with a placeholder.
    if (key.find("_[") == key.npos)
        return key;

    key = Base::ReplaceAll(key, "[target]", Base::ToLower(Base::NameOf(npcState.Target())));
    key = Base::ReplaceAll(key, "[title]", Base::ToLower(npcState.Title()));
    key = Base::ReplaceAll(key, "[salutation]", Base::ToLower(npcState.Salutation()));
    key = Base::ReplaceAll(key, "[guest]", npcState.GuestName());
    key = Base::ReplaceAll(key, "[gender]", npcState.Gender());

    // Searched in lower case, so "[Random:" is found as well.
    const auto at = Base::ToLower(key).find(kRandom);
    if (at == key.npos || at == 0)
        return key;
    // The range must end the id, since everything after the colon is read as bounds:
    // "Groet_[random:1-4]" may become "Groet_3".
    return key.substr(0, at) + std::to_string(DrawVariant(std::string_view(key).substr(at + kRandom.size()), random));
}

std::string_view SpokenAs(std::string_view dialogId)
{
    for (const auto& line : kBorrowedLines)
    {
        if (line.id == dialogId)
            return line.spokenAs;
    }
    return dialogId;
}

} // namespace Zel::Trainer::Backend
