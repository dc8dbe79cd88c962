/*
 * Derives a line's clip name from its key on each call.
 */
#include "model/DialogRows.h"

#include "base/Text.h"

namespace Zel::Trainer::Backend
{

std::string DialogsRow::ClipName() const
{
    return Base::ToLower(DialogAssetId);
}

} // namespace Zel::Trainer::Backend
