#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Bake
{

/// One channel of sound. Full scale is -1 to 1.
using Samples = std::vector<float>;

[[nodiscard]] float GainOfDecibels(float decibels);
[[nodiscard]] float RatioOfSemitones(float semitones);

/// Random numbers that are the same with every compiler.
class Dice
{
public:
    explicit Dice(std::uint32_t seed) : _state(seed) {}

    [[nodiscard]] float Between(float low, float high)
    {
        _state = _state * 6364136223846793005U + 1442695040888963407U;
        return low + (high - low) * static_cast<float>(_state >> 40U) / (1U << 24U);
    }
    /// A sample of white noise of power 1.
    [[nodiscard]] float Noise() { return Between(-1, 1) + Between(-1, 1) + Between(-1, 1); }

private:
    std::uint64_t _state;
};

/// A second-order filter. Frequencies are fractions of the sample rate.
class Biquad
{
public:
    static constexpr float kFlat = 0.7071f;

    [[nodiscard]] static Biquad LowPass(float frequency, float q = kFlat);
    [[nodiscard]] static Biquad HighPass(float frequency, float q = kFlat);
    /// Leaves its centre as loud as it was.
    [[nodiscard]] static Biquad BandPass(float frequency, float q);

    /// Takes over another filter's response without a click.
    void Retune(const Biquad& other) { _terms = other._terms; }

    float operator()(float in)
    {
        const double out = _terms.b0 * in + _next;
        _next = _terms.b1 * in - _terms.a1 * out + _afterNext;
        _afterNext = _terms.b2 * in - _terms.a2 * out;
        return static_cast<float>(out);
    }

private:
    Biquad(double b0, double b1, double b2, float frequency, float q);

    struct
    {
        double b0, b1, b2, a1, a2;
    } _terms{};
    double _next = 0;
    double _afterNext = 0;
};

/// In decibels below full scale, over the stretches that are not pauses, and without the bass that the ear discounts.
[[nodiscard]] float LoudnessOf(std::span<const float> samples, int sampleRate);

/// Scales the sound to that loudness, and rounds off the few peaks that would then clip.
void SetLoudness(std::span<float> samples, int sampleRate, float decibels);

} // namespace Bake
