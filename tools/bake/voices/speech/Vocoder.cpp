/*
 * Makes speech by adding up overlapping puffs. `Vocode` steps through the output one pitch period
 * at a time, blends the two frames around each moment and has `AddPuff` add a puff there. A puff
 * is a mix of pulse and noise, multiplied by the throat's response in the frequency domain. What
 * depends on the voice alone is worked out once, in `ThroatOf`. A puff is 1024 samples long, more
 * than its period, so it rings on under the ones that follow.
 */
#include "tools/bake/voices/speech/Vocoder.h"

#include "tools/bake/signal/Fft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Bake
{
namespace
{

using Complex = std::complex<float>;
using Cepstrum = decltype(SpeechFrame::cepstrum);

constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::size_t kSize = 1024;
constexpr std::size_t kBins = kSize / 2;
/// Room before each puff for the part of its response that comes early.
constexpr std::size_t kLeadSamples = 48;

/// The models know the spectrum up to here, on a scale warped by this much.
constexpr float kModelHertz = 8000;
constexpr float kMelWarp = 0.42f;
/// The models' last octave ends in their recordings' filter. From here on we let the spectrum fade gently instead.
constexpr float kTrustedHertz = 7300;
constexpr float kFadeDecibelsPerKilohertz = 5;
constexpr float kRumbleHertz = 55;

/// A model averages many recordings, which blurs the formants. This much contrast brings them back.
constexpr float kContrast = 1.3f;
/// No two periods of a real voice are alike.
constexpr float kJitter = 0.004f;
constexpr float kShimmer = 0.03f;
constexpr float kTremorHertz = 5.5f;
constexpr float kUnvoicedHertz = 200;

/// What is the same for each puff of one voice, by frequency bin.
struct Throat
{
    /// The cosine and sine of each cepstral term.
    std::array<std::array<float, kBins>, std::tuple_size_v<Cepstrum>> cosines, sines;
    std::array<float, kBins> gains;
    /// Between which of `SpeechFrame::kBandHertz` the bin lies, as an index with a fraction.
    std::array<float, kBins> bands;
    std::array<float, kBins> air;
};

// Each gap between two centres adds up to 1. 4000 Hz has passed two gaps and half of the third,
// which gives 2.5. Below 500 Hz the result is 0, above 7000 Hz it is 4.
float BandOf(float hertz)
{
    const auto& centres = SpeechFrame::kBandHertz;
    float band = 0;
    for (std::size_t i = 1; i < centres.size(); ++i)
        band += std::clamp((hertz - centres[i - 1]) / (centres[i] - centres[i - 1]), 0.0f, 1.0f);
    return band;
}

std::unique_ptr<Throat> ThroatOf(const Voice& voice)
{
    auto throat = std::make_unique<Throat>();
    for (std::size_t bin = 0; bin < kBins; ++bin)
    {
        const float hertz = static_cast<float>(bin) * kSpeechRate / kSize;
        // Reading the model at another place moves its resonances: with formants of 1.2, the
        // output at 6000 Hz takes what the model has at 5000 Hz.
        const float modelHertz = hertz / voice.formants;
        const float angle = kPi * std::min(modelHertz, kTrustedHertz) / kModelHertz;
        // The cepstral terms are waves on this warped scale, which gives low frequencies more
        // room: 4000 Hz, halfway to `kModelHertz`, lands at about three quarters of pi.
        const float mel = angle + 2 * std::atan2(kMelWarp * std::sin(angle), 1 - kMelWarp * std::cos(angle));
        for (std::size_t term = 0; term < throat->cosines.size(); ++term)
        {
            throat->cosines[term][bin] = std::cos(static_cast<float>(term) * mel);
            throat->sines[term][bin] = std::sin(static_cast<float>(term) * mel);
        }
        const float fade = kFadeDecibelsPerKilohertz * std::max(modelHertz - kTrustedHertz, 0.0f) / 1000;
        // Half of `brightness` at 1333 Hz and all of it from 4000 Hz up. It goes by the output's
        // hertz, so formants do not move it.
        const float tilt = voice.brightness * std::min(std::log2(1 + hertz / 1333) / 2, 1.0f);
        throat->gains[bin] = GainOfDecibels(tilt - fade);
        throat->bands[bin] = BandOf(modelHertz);
        throat->air[bin] = std::min(voice.breath * hertz / 2000, 1.0f);
    }
    return throat;
}

/// The filter's response: the minimum-phase one, as a real throat has.
void Respond(const Throat& throat, const Cepstrum& cepstrum, std::span<Complex> response)
{
    // The first two terms hold the level and the broad tilt. Contrast there would change loudness
    // and colour instead of sharpening peaks.
    constexpr std::size_t kFirstFormantTerm = 2;
    std::array<float, kBins> level{}, plainLevel{}, phase{};
    for (std::size_t term = 0; term < cepstrum.size(); ++term)
    {
        const float plain = cepstrum[term];
        const float sharp = term < kFirstFormantTerm ? plain : plain * kContrast;
        for (std::size_t bin = 0; bin < kBins; ++bin)
        {
            plainLevel[bin] += plain * throat.cosines[term][bin];
            level[bin] += sharp * throat.cosines[term][bin];
            // A minimum-phase filter's phase follows from its log spectrum: the same terms, with
            // negated sines for cosines. So it must use the sharpened terms, as `level` does.
            phase[bin] -= sharp * throat.sines[term][bin];
        }
    }

    // More contrast must not make a sound louder than its neighbours.
    float plainPower = 0;
    float power = 0;
    for (std::size_t bin = 1; bin < kBins; bin += 2)
    {
        plainPower += std::exp(2 * plainLevel[bin]);
        power += std::exp(2 * level[bin]);
    }
    const float gain = std::sqrt(plainPower / power);
    for (std::size_t bin = 0; bin < kBins; ++bin)
        response[bin] = std::polar(std::exp(level[bin]) * gain * throat.gains[bin], phase[bin]);
}

/// Between two frames.
SpeechFrame FrameAt(const std::vector<SpeechFrame>& frames, float position)
{
    // `frames` must not be empty, or the subtraction wraps round. `Vocode` keeps to that, because
    // without frames its length is 0 and its loop does not run.
    const auto index = std::min(static_cast<std::size_t>(position), frames.size() - 1);
    SpeechFrame frame = frames[index];
    const SpeechFrame& next = frames[std::min(index + 1, frames.size() - 1)];
    const float share = position - static_cast<float>(index);
    if (frame.gain == 0 || next.gain == 0)
        return frame;
    frame.gain = std::lerp(frame.gain, next.gain, share);
    // Pitch 0 means voiceless, not low. Halfway between 200 Hz and 0, a blend would invent a voice
    // at 100 Hz.
    if (frame.pitchHertz > 0 && next.pitchHertz > 0)
        frame.pitchHertz = std::lerp(frame.pitchHertz, next.pitchHertz, share);
    for (std::size_t term = 0; term < frame.cepstrum.size(); ++term)
        frame.cepstrum[term] = std::lerp(frame.cepstrum[term], next.cepstrum[term], share);
    return frame;
}

float PeriodicityAt(const SpeechFrame& frame, float band)
{
    if (frame.pitchHertz == 0)
        return 0;
    const auto below = std::min(static_cast<std::size_t>(band), frame.periodicity.size() - 2);
    const float low = frame.periodicity[below];
    return low + (frame.periodicity[below + 1] - low) * (band - static_cast<float>(below));
}

class Vocoder
{
public:
    explicit Vocoder(const Voice& voice) : _throat(ThroatOf(voice)) {}

    /// Adds one period of sound, which starts `delay` (less than one) samples after the first of `out`.
    void AddPuff(const SpeechFrame& frame, float period, float delay, std::span<float> out)
    {
        // `Vocode` keeps the period to 480 samples at most, so lead and noise take up to 528 of
        // the 1024. The rest is room for the response to ring out, as the transform wraps round
        // what does not fit.
        std::fill(_spectrum.begin(), _spectrum.end(), Complex());
        for (std::size_t i = 0; i < static_cast<std::size_t>(period); ++i)
            _spectrum[kLeadSamples + i] = _dice.Noise();
        _fft.Forward(_spectrum);

        Respond(*_throat, frame.cepstrum, _response);
        // Turning each bin by this much more than the last delays the pulse by `kLeadSamples +
        // delay` samples. The fraction counts: whole steps would make the pitch rough.
        const Complex turn = std::polar(1.0f, -2 * kPi * (kLeadSamples + delay) / kSize);
        // Apart from shimmer, one pulse of this height per period has a mean power of 1 at any
        // pitch. At 100 Hz that is a height of 15.5 every 240 samples.
        Complex pulse = std::sqrt(period) * (1 + kShimmer * _dice.Noise());
        for (std::size_t bin = 1; bin < kBins; ++bin)
        {
            pulse *= turn;
            const float tone = PeriodicityAt(frame, _throat->bands[bin]);
            // This is a share of power, hence the roots below. A tone of 0.5 without air gives a
            // quarter noise and three quarters pulse. A voiceless frame has tone 0 and is all
            // noise.
            const float noiseShare = std::min((1 - tone) * (1 - tone) + _throat->air[bin], 1.0f);
            const Complex source = pulse * std::sqrt(1 - noiseShare) + _spectrum[bin] * std::sqrt(noiseShare);
            _spectrum[bin] = source * _response[bin];
            _spectrum[kSize - bin] = std::conj(_spectrum[bin]);
        }
        _spectrum[0] = _spectrum[kBins] = 0;
        _fft.Inverse(_spectrum);

        for (std::size_t i = 0; i < kSize; ++i)
            out[i] += frame.gain * _spectrum[i].real();
    }

private:
    std::unique_ptr<Throat> _throat;
    Fft _fft{kSize};
    Dice _dice{1};
    std::array<Complex, kSize> _spectrum;
    std::array<Complex, kBins> _response;
};

} // namespace

Speech Vocode(const Utterance& utterance, const Voice& voice)
{
    constexpr float kLowestHertz = 50;
    const float samplesPerFrame = SpeechFrame::kSeconds * kSpeechRate / voice.pace;
    const float length = std::floor(static_cast<float>(utterance.frames.size()) * samplesPerFrame);

    // The extra `kSize` lets a puff that starts on the last sample write its full length. The tail
    // is cut off after the loop.
    Speech speech{Samples(static_cast<std::size_t>(length) + kSize), utterance.phonemes};
    Vocoder vocoder(voice);
    Dice dice(2);
    // A double, because the fraction of `time` becomes the puff's delay. After 44 seconds a float
    // would move in eighths of a sample.
    for (double time = 0; time < length;)
    {
        const SpeechFrame frame = FrameAt(utterance.frames, static_cast<float>(time) / samplesPerFrame);
        float hertz = kUnvoicedHertz;
        if (frame.pitchHertz > 0)
        {
            const float tremor = std::sin(2 * kPi * kTremorHertz * static_cast<float>(time) / kSpeechRate);
            hertz = frame.pitchHertz * RatioOfSemitones(voice.tremor * tremor) * (1 + kJitter * dice.Noise());
        }
        const float period = kSpeechRate / std::max(hertz, kLowestHertz);
        const auto start = static_cast<std::size_t>(time);
        if (frame.gain > 0)
            vocoder.AddPuff(frame, period, static_cast<float>(time - std::floor(time)),
                            std::span(speech.samples).subspan(start));
        time += period;
    }

    speech.samples.resize(static_cast<std::size_t>(length));
    Biquad withoutRumble = Biquad::HighPass(kRumbleHertz / kSpeechRate);
    for (float& sample : speech.samples)
        sample = withoutRumble(sample);
    // Pace has stretched the frames, so the track must follow: with pace 0.8, an end at 2 s moves
    // to 2.5 s.
    for (auto& phoneme : speech.phonemes)
        phoneme.endSeconds /= voice.pace;
    return speech;
}

} // namespace Bake
