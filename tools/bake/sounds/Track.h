#pragma once

#include "tools/bake/signal/Signal.h"

#include <initializer_list>

namespace Bake
{

/// A value that changes over time: straight lines between points, and level beyond the first and the last.
class Curve
{
public:
    struct Point
    {
        float seconds;
        float value;
    };

    Curve(std::initializer_list<Point> points) : _points(points) {}

    [[nodiscard]] float At(float seconds) const;
    [[nodiscard]] float End() const { return _points.back().seconds; }

private:
    std::vector<Point> _points;
};

/// One of the ways in which a struck thing rings.
struct Mode
{
    float hertz;
    float gain;
    /// In this time it fades by 60 dB.
    float seconds;
};

/// A mono sound in the making. Each step changes it and returns it, so a sound reads as a chain:
/// `Noise(0.1f, 7).BandPass(900, 2).Decay(0.08f)`.
class Track
{
public:
    static constexpr int kRate = 48000;

    explicit Track(float seconds = 0);

    Samples samples;

    /// Mixes another track in, and grows to hold it.
    Track& Add(const Track& other, float atSeconds = 0, float gain = 1);
    /// Scales it to a highest sample of 1, so that the gains of a mix compare.
    Track& Normalise();
    Track& Shape(const Curve& gain);
    /// Starts without a click, and fades by 60 dB in that time.
    Track& Decay(float seconds);
    /// Swells and sinks by `depth`, from 0 to 1.
    Track& Pulse(float hertz, float depth);
    /// Fades out just before that time, and ends there.
    Track& Cut(float seconds, float fadeSeconds = 0.02f);

    Track& LowPass(float hertz);
    Track& HighPass(float hertz);
    Track& BandPass(float hertz, float q);
    /// A band-pass filter whose centre moves.
    Track& Sweep(const Curve& hertz, float q);
    /// Places it in a room whose echo lasts that long.
    Track& Reverb(float seconds, float wet);

    /// Makes a loop of that length out of a steady sound, by fading what lies beyond it into the start.
    Track& Loop(float seconds);

private:
    Track& Filter(Biquad filter);
};

/// White noise of power 1.
[[nodiscard]] Track Noise(float seconds, std::uint32_t seed);
/// Lasts as long as the curve. `harmonics` are the gains of the fundamental and its multiples.
[[nodiscard]] Track Tone(const Curve& hertz, const std::vector<float>& harmonics = {1});
[[nodiscard]] Track Hum(float seconds, float hertz, const std::vector<float>& harmonics = {1});
/// The harmonics of a buzz, such as a motor's or a throat's.
[[nodiscard]] std::vector<float> Sawtooth(int count);
/// Wood, metal or glass that is struck.
[[nodiscard]] Track Ring(std::initializer_list<Mode> modes);
/// A burst of noise around a frequency: the contact of two things.
[[nodiscard]] Track Tap(float hertz, float seconds, std::uint32_t seed = 1);

} // namespace Bake
