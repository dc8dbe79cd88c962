#pragma once

#include "engine/animation/Animator.h"

namespace Engine
{

class AudioClip;
class AudioSource;

/// The mouth at a moment of a clip: shaped by its phonemes, or opened by its loudness when it has none.
[[nodiscard]] Face MouthAt(const AudioClip& clip, float seconds);

/// Moves a person's lips with a voice. Needs an `Animator` on its entity.
class LipSync final : public Component
{
public:
    void SetSource(AudioSource& source);
    /// Whether the source is playing words, rather than nothing or a cough.
    [[nodiscard]] bool IsTalking() const;

    void OnCreate() override;

private:
    void ShapeMouth(Face& face) const;

    Handle<AudioSource> _source;
};

} // namespace Engine
