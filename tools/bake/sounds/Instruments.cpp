#include "tools/bake/sounds/Songs.h"

#include <algorithm>

namespace Bake::Instruments
{
namespace
{

/// A note that is let go rings on for this long.
constexpr float kReleaseSeconds = 0.09f;

Track Damped(Track note, float seconds)
{
    return note.Cut(seconds + kReleaseSeconds, kReleaseSeconds);
}

/// A string's overtones, each of which dies sooner than the one below it.
Track String(float hertz, float seconds, float ringSeconds, std::initializer_list<float> gains)
{
    Track note;
    float harmonic = 1;
    for (const float gain : gains)
    {
        const float ring = ringSeconds / (0.6f + 0.4f * harmonic);
        note.Add(Hum(std::min(seconds + kReleaseSeconds, ring), hertz * harmonic).Decay(ring), 0, gain);
        ++harmonic;
    }
    return note;
}

} // namespace

Track Guitar(float hertz, float seconds)
{
    Track note = String(hertz, seconds, 3.2f, {0.8f, 0.55f, 0.35f, 0.16f, 0.04f, 0.09f, 0.08f, 0.04f});
    return Damped(note.Add(Tap(2200, 0.015f), 0, 0.12f), seconds);
}

Track ElectricPiano(float hertz, float seconds)
{
    Track note = String(hertz, seconds, 4, {1, 0.4f, 0.12f, 0.07f});
    return Damped(note.Add(Ring({{7.1f * hertz, 0.07f, 0.25f}})).Pulse(4.5f, 0.15f), seconds);
}

Track Marimba(float hertz, float /*seconds*/)
{
    return Ring({{hertz, 1.3f, 1.1f}, {4 * hertz, 0.35f, 0.25f}, {9.9f * hertz, 0.08f, 0.06f}});
}

Track Vibraphone(float hertz, float seconds)
{
    return Damped(Ring({{hertz, 1, 3.5f}, {4 * hertz, 0.2f, 0.8f}}).Pulse(5, 0.35f), seconds + 0.15f);
}

Track Flute(float hertz, float seconds)
{
    const float length = seconds + kReleaseSeconds;
    Track note = Tone({{0, 0.988f * hertz}, {0.05f, hertz}, {length, hertz}}, {0.6f, 0.18f, 0.08f, 0.02f});
    note.Add(Noise(length, 1).BandPass(2 * hertz, 3), 0, 0.12f);
    return Damped(note.Pulse(5.2f, 0.2f).Shape({{0, 0}, {0.045f, 1}, {2, 0.65f}}), seconds - kReleaseSeconds / 2);
}

Track Bass(float hertz, float seconds)
{
    // Rich in overtones, since a small loudspeaker gives little of the fundamental.
    return Damped(String(hertz, seconds, 2.6f, {1, 0.8f, 0.4f, 0.2f, 0.08f}), seconds - kReleaseSeconds / 2);
}

} // namespace Bake::Instruments
