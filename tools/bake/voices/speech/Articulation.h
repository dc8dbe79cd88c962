#pragma once

#include "tools/bake/voices/speech/Speech.h"

namespace Bake
{

/// The phoneme of silence.
inline constexpr const char* kPause = "pau";

/// How one of Flite's speakers would say a sentence. It begins and ends with a pause. Any thread may call this.
[[nodiscard]] Utterance Articulate(const std::string& sentence, const Lexicon& lexicon, const std::string& model);

} // namespace Bake
