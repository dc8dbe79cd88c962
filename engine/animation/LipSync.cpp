/*
 * Shapes the mouth to a playing voice. `MouthAt` turns a moment of a clip into a face, as an
 * average of the mouth shapes of nearby phonemes weighted by closeness and dominance, or from
 * loudness alone when the clip has no phonemes. On the animator's `Appearing` event, `ShapeMouth`
 * first damps what the face already shows around the mouth and then adds that result, easing both
 * in and out at the ends of the clip.
 */
#include "engine/animation/LipSync.h"

#include "engine/audio/AudioSource.h"

#include <cmath>

namespace Engine
{
namespace
{

/// The mouth for a family of phonemes.
struct Viseme
{
    // The blanks make a search match whole names only, so "s" is not found in "sh".
    std::string_view phonemes; ///< Each between blanks.
    float dominance;           ///< Lips must meet for a "p", whereas a "k" takes the shape of its neighbours.
    float jaw, pucker, funnel, press, stretch, upperLip;
};

constexpr Viseme kSilence{"", 1, 0, 0, 0, 0, 0, 0};
constexpr Viseme kVisemes[] = {
    {" p b m ", 6, 0, 0.1f, 0, 0.55f, 0, 0},
    {" f v ", 4, 0.04f, 0, 0, 0.4f, 0.1f, 0.55f},
    {" aa ay aw ", 1, 0.62f, 0, 0, 0, 0.1f, 0.2f},
    {" ae eh ey ", 1, 0.42f, 0, 0, 0, 0.4f, 0.25f},
    {" ah ax hh ", 0.7f, 0.36f, 0, 0, 0, 0.1f, 0.15f},
    {" iy ih y ", 1, 0.18f, 0, 0, 0, 0.6f, 0.3f},
    {" ao ow oy ", 1.5f, 0.42f, 0.5f, 0.4f, 0, 0, 0},
    {" uw uh w ", 2.2f, 0.14f, 0.9f, 0.35f, 0, 0, 0},
    {" r er axr ", 1, 0.18f, 0.4f, 0.3f, 0, 0, 0.1f},
    {" sh zh ch jh ", 2, 0.08f, 0.25f, 0.75f, 0, 0, 0.35f},
    {" s z ", 1.5f, 0.06f, 0, 0.15f, 0, 0.4f, 0.35f},
    {" th dh l ", 0.8f, 0.24f, 0, 0, 0, 0.15f, 0.2f},
    {" t d n k g ng ", 0.4f, 0.16f, 0, 0, 0, 0.2f, 0.2f},
};

const Viseme& VisemeOf(const std::string& phoneme)
{
    const std::string word = " " + phoneme + " ";
    for (const Viseme& viseme : kVisemes)
        if (viseme.phonemes.find(word) != std::string_view::npos)
            return viseme;
    // Names that are not in the table, the empty one included, pull the mouth towards closed.
    return kSilence;
}

} // namespace

Face MouthAt(const AudioClip& clip, float seconds)
{
    using enum FaceShape;
    // Lips form a sound a little before it is heard, and slur it into its neighbours.
    constexpr float kLeadSeconds = 0.025f;
    constexpr float kSlurSeconds = 0.06f;

    Face face{};
    if (clip.Phonemes().empty())
    {
        const float loudness = (clip.LoudnessAt(seconds) + clip.LoudnessAt(seconds + kLeadSeconds)) / 2;
        // Fully open, at 0.5, from a loudness of one sixth.
        face[JawOpen] = 0.5f * Clamp01(loudness * 6);
        face[UpperLipUp] = face[JawOpen] / 2;
        return face;
    }

    const float now = seconds + kLeadSeconds;
    // Starting above zero keeps the division below valid when no phoneme is near, and lets the
    // mouth close as weights fade.
    float total = 0.05f;
    float start = 0;
    for (const Phoneme& phoneme : clip.Phonemes())
    {
        const float middle = (start + phoneme.endSeconds) / 2;
        const float reach = phoneme.endSeconds - middle + kSlurSeconds;
        // Phonemes store only their ends, so they must be in order, and this must run even for
        // those that are skipped.
        start = phoneme.endSeconds;
        if (std::abs(now - middle) >= reach)
            continue;
        const Viseme& viseme = VisemeOf(phoneme.name);
        // A phoneme from 0.20 to 0.30 s reaches 0.11 s from its middle. At 0.30 the share is 0.06
        // / 0.12, or one half, and the next phoneme is at one half too, so they cross evenly.
        const float weight = viseme.dominance * SmoothStep((reach - std::abs(now - middle)) / (2 * kSlurSeconds));
        face[JawOpen] += weight * viseme.jaw;
        face[Pucker] += weight * viseme.pucker;
        face[Funnel] += weight * viseme.funnel;
        face[Press] += weight * viseme.press;
        face[Stretch] += weight * viseme.stretch;
        face[UpperLipUp] += weight * viseme.upperLip;
        total += weight;
    }
    // Where "p" meets "aa" the weights are 3 and 0.5, so the jaw opens to just 0.31 / 3.55, about
    // 0.09.
    for (float& weight : face)
        weight /= total;
    return face;
}

void LipSync::OnCreate()
{
    Listen(GetEntity().Get<Animator>().Appearing, [this](Appearance& appearance) { ShapeMouth(appearance.face); });
}

void LipSync::SetSource(AudioSource& source)
{
    _source = source;
}

bool LipSync::IsTalking() const
{
    // A clip without phonemes does not count as talking, though `ShapeMouth` still moves the lips
    // to it.
    return _source && _source->IsPlaying() && _source->Clip() && !_source->Clip()->Phonemes().empty();
}

void LipSync::ShapeMouth(Face& face) const
{
    using enum FaceShape;
    constexpr float kEaseSeconds = 0.15f;
    if (!IsLive() || !_source || !_source->IsPlaying() || !_source->Clip())
        return;

    // An emotion keeps its hold on the corners of the mouth, but must let the lips open and close.
    const AudioClip& clip = *_source->Clip();
    const float at = _source->Position();
    // Half weight 0.075 s after the start or before the end, so the mouth does not snap.
    const float weight = SmoothStep(std::min(at, clip.Length() - at) / kEaseSeconds);
    // Damping has to come before the voice is added, or it would shrink the voice as well. At full
    // weight 15% of the earlier shape remains.
    for (const FaceShape shape : {JawOpen, Pucker, Funnel, Press, Stretch, UpperLipUp, LowerLipDown})
        face[shape] *= 1 - 0.85f * weight;
    face[Smile] *= 1 - 0.25f * weight;

    const Face mouth = MouthAt(clip, at);
    for (const FaceShape shape : {JawOpen, Pucker, Funnel, Press, Stretch, UpperLipUp})
        face[shape] += weight * mouth[shape];
}

} // namespace Engine
