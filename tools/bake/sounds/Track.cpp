/*
 * Builds mono sounds sample by sample and shapes them in place. Noise and Tone fill a new track,
 * and Hum, Ring and Tap are built on those two. The shaping methods change the track's own samples
 * and return it, so their order in a chain counts: a Cut after Reverb shortens the echo, while one
 * before it leaves the echo whole. Times are given in seconds and turned into sample counts at one
 * fixed rate.
 */
#include "tools/bake/sounds/Track.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace Bake
{
namespace
{

constexpr double kTurn = 2 * std::numbers::pi;
// Decay's rise from silence takes 48 samples.
constexpr float kOnsetSeconds = 0.001f;

// Rounds to the nearest sample, so 0.09 seconds are 4320. The time must not be negative, as the
// result is unsigned.
std::size_t SamplesIn(float seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * Track::kRate));
}

float SecondsOf(std::size_t samples)
{
    return static_cast<float>(samples) / Track::kRate;
}

/// What is left after `elapsed` of a sound that fades by 60 dB in `seconds`.
float Remains(float elapsed, float seconds)
{
    // At half of `seconds` the sound is down by 30 dB. `seconds` must not be 0.
    return GainOfDecibels(-60 * elapsed / seconds);
}

/// One path of an echo around a room. The walls take the treble first.
struct EchoPath
{
    // A ring buffer as long as the path: what is read at a place was written one full round
    // earlier.
    Samples delay;
    float feedback = 0;
    // The low-pass filter's memory, carried from sample to sample.
    float dulled = 0;
};

} // namespace

float Curve::At(float seconds) const
{
    // Finds the first point that is strictly later, so the divisor below is never 0, even if two
    // points share a time. The points must be in order of time, and there must be at least one.
    // Between {0, 0} and {0.045, 1}, the time 0.0225 gives 0.5.
    const auto next = std::find_if(_points.begin(), _points.end(), [&](Point p) { return p.seconds > seconds; });
    if (next == _points.begin())
        return next->value;
    const Point& last = *(next - 1);
    if (next == _points.end())
        return last.value;
    return std::lerp(last.value, next->value, (seconds - last.seconds) / (next->seconds - last.seconds));
}

Track::Track(float seconds) : samples(SamplesIn(seconds)) {}

Track& Track::Add(const Track& other, float atSeconds, float gain)
{
    const std::size_t start = SamplesIn(atSeconds);
    // The track grows but never shrinks: half a second added at 1 to an empty track makes 1.5
    // seconds.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += gain * other.samples[i];
    return *this;
}

Track& Track::Normalise()
{
    // The tiny floor keeps a silent track from being divided by 0.
    float peak = 1e-9f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    for (float& sample : samples)
        sample /= peak;
    return *this;
}

Track& Track::Shape(const Curve& gain)
{
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= gain.At(SecondsOf(i));
    return *this;
}

Track& Track::Decay(float seconds)
{
    // One factor per sample, multiplied up, replaces a power for each. It is a double because
    // rounding errors pile up over thousands of steps.
    const double step = Remains(SecondsOf(1), seconds);
    double gain = 1;
    for (std::size_t i = 0; i < samples.size(); ++i, gain *= step)
        samples[i] *= static_cast<float>(gain) * std::min(SecondsOf(i) / kOnsetSeconds, 1.0f);
    return *this;
}

Track& Track::Pulse(float hertz, float depth)
{
    // The gain starts at 1 and is lowest half a cycle later, at 1 - depth: a depth of 0.35 sinks
    // to 0.65.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] *= 1 - depth * static_cast<float>(1 - std::cos(kTurn * hertz * SecondsOf(i))) / 2;
    return *this;
}

Track& Track::Cut(float seconds, float fadeSeconds)
{
    // A track shorter than this is lengthened with silence.
    samples.resize(SamplesIn(seconds));
    const std::size_t fade = std::min(SamplesIn(fadeSeconds), samples.size());
    // Runs backwards from the end, so the very last sample becomes 0.
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return *this;
}

Track& Track::Filter(Biquad filter)
{
    for (float& sample : samples)
        sample = filter(sample);
    return *this;
}

Track& Track::LowPass(float hertz)
{
    // The filters take frequency as a share of the sample rate: 900 Hz is 0.01875.
    return Filter(Biquad::LowPass(hertz / kRate));
}

Track& Track::HighPass(float hertz)
{
    return Filter(Biquad::HighPass(hertz / kRate));
}

Track& Track::BandPass(float hertz, float q)
{
    return Filter(Biquad::BandPass(hertz / kRate, q));
}

Track& Track::Sweep(const Curve& hertz, float q)
{
    // The centre moves 1500 times a second, which spares working out the filter anew for each
    // sample.
    constexpr std::size_t kRetuneSamples = 32;
    Biquad filter = Biquad::BandPass(hertz.At(0) / kRate, q);
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        if (i % kRetuneSamples == 0)
            filter.Retune(Biquad::BandPass(hertz.At(SecondsOf(i)) / kRate, q));
        samples[i] = filter(samples[i]);
    }
    return *this;
}

Track& Track::Reverb(float seconds, float wet)
{
    // Each path feeds all the others, so echoes multiply. Prime lengths keep them from lining up.
    constexpr std::array<std::size_t, 8> kLengths = {509, 743, 967, 1181, 1429, 1693, 1949, 2243};
    constexpr float kTreble = 0.55f;
    std::vector<EchoPath> paths;
    paths.reserve(kLengths.size());
    // A longer path loses more in each round, so that the paths fade at the same pace. For an echo
    // of 1 second, the path of 509 samples loses about 0.64 dB a round.
    for (const std::size_t length : kLengths)
        paths.push_back({Samples(length), Remains(SecondsOf(length), seconds)});

    // Makes room for the tail first; the loop then runs on over silence while the echo dies away.
    samples.resize(samples.size() + SamplesIn(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        float sum = 0;
        for (EchoPath& path : paths)
        {
            // Must read before the loop below overwrites the same place.
            path.dulled += kTreble * (path.feedback * path.delay[i % path.delay.size()] - path.dulled);
            sum += path.dulled;
        }
        float sign = 1;
        for (EchoPath& path : paths)
        {
            // Taking away a quarter of the sum mirrors the eight values without changing their
            // total energy, so the fading is left to feedback and dulling. Eight values of 1 sum
            // to 8, and each becomes -1.
            path.delay[i % path.delay.size()] = sign * samples[i] + path.dulled - sum * 2 / kLengths.size();
            sign = -sign;
        }
        // Comes after the paths are fed, so they take in the dry sample and not the echo mixed
        // into it.
        samples[i] += wet * sum / 2;
    }
    return *this;
}

Track& Track::Loop(float seconds)
{
    const std::size_t length = SamplesIn(seconds);
    // The track must be at least as long as the loop, or the unsigned difference wraps around. A
    // track of 5 seconds looped at 4 has 1 second to fade with.
    const std::size_t overlap = std::min(samples.size() - length, length);
    for (std::size_t i = 0; i < overlap; ++i)
    {
        // Two stretches of noise add up by their power.
        const float share = static_cast<float>(i) / static_cast<float>(overlap);
        // At i = 0 this is wholly the sample at `length`, the one that followed the loop's last
        // sample, so the seam runs on unbroken.
        samples[i] = samples[i] * std::sqrt(share) + samples[length + i] * std::sqrt(1 - share);
    }
    samples.resize(length);
    return *this;
}

Track Noise(float seconds, std::uint32_t seed)
{
    Track track(seconds);
    Dice dice(seed);
    for (float& sample : track.samples)
        sample = dice.Noise();
    return track;
}

Track Tone(const Curve& hertz, const std::vector<float>& harmonics)
{
    Track track(hertz.End());
    double phase = 0;
    for (std::size_t i = 0; i < track.samples.size(); ++i)
    {
        // sin((n + 1)x) = 2 cos(x) sin(nx) - sin((n - 1)x)
        const double twiceCosine = 2 * std::cos(phase);
        // `sine` and `below` hold two neighbouring harmonics, from which the next follows. One
        // sine and one cosine per sample thus serve however many harmonics there are.
        double sine = std::sin(phase);
        double below = 0;
        for (const float gain : harmonics)
        {
            track.samples[i] += gain * static_cast<float>(sine);
            below = std::exchange(sine, twiceCosine * sine - below);
        }
        // Adding up the phase lets the pitch glide without a jump. Dropping whole turns is
        // harmless, since harmonics are whole multiples.
        phase = std::fmod(phase + kTurn * hertz.At(SecondsOf(i)) / Track::kRate, kTurn);
    }
    return track;
}

Track Hum(float seconds, float hertz, const std::vector<float>& harmonics)
{
    // A single point is level throughout, and its time sets the length.
    return Tone({{seconds, hertz}}, harmonics);
}

std::vector<float> Sawtooth(int count)
{
    std::vector<float> harmonics(count);
    for (int i = 0; i < count; ++i)
        harmonics[i] = 1 / static_cast<float>(i + 1);
    return harmonics;
}

Track Ring(std::initializer_list<Mode> modes)
{
    Track track;
    for (const Mode& mode : modes)
        track.Add(Hum(mode.seconds, mode.hertz).Decay(mode.seconds), 0, mode.gain);
    return track;
}

Track Tap(float hertz, float seconds, std::uint32_t seed)
{
    // Normalise comes last, because the filter and the fade both change the peak.
    return Noise(seconds, seed).BandPass(hertz, 1.2f).Decay(seconds).Normalise();
}

} // namespace Bake
