#pragma once

#include "tools/bake/voices/speech/Speech.h"

namespace Bake
{

/// Turns frames into sound: one puff of the vocal folds after another, each filtered by the throat of that moment.
/// Of the voice it applies pace, formants, brightness, breath and tremor. The pitch is that of the frames.
[[nodiscard]] Speech Vocode(const Utterance& utterance, const Voice& voice);

} // namespace Bake
