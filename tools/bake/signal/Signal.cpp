/*
 * Works out filter terms, measures how loud a sound is, and brings it to a wanted loudness.
 * LoudnessOf averages the power of the blocks that are not pauses; SetLoudness turns the
 * difference into a gain and then bends the peaks, which can leave the result a little quieter
 * than asked.
 */
#include "tools/bake/signal/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Bake
{
namespace
{

constexpr float kSilenceDecibels = -120;
constexpr float kBassHertz = 200;
constexpr int kBlocksPerSecond = 25;
/// A block with less than this share of the loudest block's power is a pause.
constexpr double kPauseShare = 0.003;
/// Peaks bend from the knee towards the ceiling, which leaves room for the codec to overshoot.
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.87f;

double AngleOf(float frequency)
{
    // In radians per sample: 0.25 of the sample rate gives a quarter turn.
    return 2 * std::numbers::pi * frequency;
}

} // namespace

float GainOfDecibels(float decibels)
{
    // Over 20 rather than 10, because it scales amplitude: 20 dB is 10 times the amplitude and 100
    // times the power.
    return std::pow(10.0f, decibels / 20);
}

float RatioOfSemitones(float semitones)
{
    return std::exp2(semitones / 12);
}

Biquad::Biquad(double b0, double b1, double b2, float frequency, float q)
{
    const double damping = std::sin(AngleOf(frequency)) / (2 * q);
    const double a0 = 1 + damping;
    // Dividing by a0 here spares operator() a division for each sample.
    _terms = {b0 / a0, b1 / a0, b2 / a0, -2 * std::cos(AngleOf(frequency)) / a0, (1 - damping) / a0};
}

Biquad Biquad::LowPass(float frequency, float q)
{
    // The three b terms add up to 2 - 2cos, and so do the terms they are weighed against, so a
    // constant signal passes unchanged.
    const double b = (1 - std::cos(AngleOf(frequency))) / 2;
    return {b, 2 * b, b, frequency, q};
}

Biquad Biquad::HighPass(float frequency, float q)
{
    const double b = (1 + std::cos(AngleOf(frequency))) / 2;
    return {b, -2 * b, b, frequency, q};
}

Biquad Biquad::BandPass(float frequency, float q)
{
    const double b = std::sin(AngleOf(frequency)) / (2 * q);
    return {b, 0, -b, frequency, q};
}

float LoudnessOf(std::span<const float> samples, int sampleRate)
{
    // This is 40 ms of sound. The rate must be at least 25, or the block size would be zero.
    const auto blockSize = static_cast<std::size_t>(sampleRate / kBlocksPerSecond);
    Biquad withoutBass = Biquad::HighPass(kBassHertz / static_cast<float>(sampleRate), 0.5f);
    // The extra block takes the remainder, and keeps the list from being empty when there are no
    // samples.
    std::vector<double> powers(samples.size() / blockSize + 1);
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const double sample = withoutBass(samples[i]);
        powers[i / blockSize] += sample * sample / static_cast<double>(blockSize);
    }

    // The limit lies 25 dB below the loudest block. In silence it is zero, no block exceeds it,
    // and the count stays 0.
    const double pause = *std::max_element(powers.begin(), powers.end()) * kPauseShare;
    double sum = 0;
    int count = 0;
    for (const double power : powers)
        if (power > pause)
        {
            sum += power;
            ++count;
        }
    return count == 0 ? kSilenceDecibels : static_cast<float>(10 * std::log10(sum / count));
}

void SetLoudness(std::span<float> samples, int sampleRate, float decibels)
{
    const float gain = GainOfDecibels(decibels - LoudnessOf(samples, sampleRate));
    for (float& sample : samples)
    {
        sample *= gain;
        // tanh starts with a slope of 1, so there is no corner at the knee, and it nears the
        // ceiling without passing it: 0.87 becomes 0.6 + 0.27 * tanh(1) = 0.81.
        if (const float excess = std::abs(sample) - kKnee; excess > 0)
            sample = std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(excess / (kCeiling - kKnee)), sample);
    }
}

} // namespace Bake
