#include "tools/bake/sounds/Ambience.h"

#include "tools/bake/sounds/Effects.h"

namespace Bake::Ambience
{
namespace
{

/// A whole number, so that any hum of whole hertz fits the loop.
constexpr float kLoopSeconds = 24;
constexpr float kOverlapSeconds = 2;

/// Moving air or far traffic: a rumble below `hertz`, with a faint hiss above. It swells twice in a loop.
Track Air(float hertz, float swell, std::uint32_t seed)
{
    const float seconds = kLoopSeconds + kOverlapSeconds;
    return Noise(seconds, seed)
        .LowPass(hertz)
        .Add(Noise(seconds, seed + 100).LowPass(5 * hertz), 0, 0.1f)
        .HighPass(45)
        .Normalise()
        .Pulse(2 / kLoopSeconds, swell)
        .Loop(kLoopSeconds);
}

/// How loud an ear hears what happens at `side`, from 0 for left to 1 for right.
float Heard(std::uint32_t ear, float side)
{
    return 0.35f + 0.65f * (ear == 0 ? 1 - side : side);
}

/// Adds events to a loop. What rings on past its end is heard at its start.
Track& AddAround(Track& loop, const Track& events)
{
    for (std::size_t i = 0; i < events.samples.size(); ++i)
        loop.samples[i % loop.samples.size()] += events.samples[i];
    return loop;
}

Track Sparrow(Dice& dice)
{
    Track call;
    const float hertz = dice.Between(3600, 4600);
    const int chirps = static_cast<int>(dice.Between(2, 5));
    for (int i = 0; i < chirps; ++i)
    {
        const float top = hertz * dice.Between(1.1f, 1.3f);
        call.Add(Tone({{0, 0.8f * hertz}, {0.025f, top}, {0.05f, hertz}, {0.09f, 0.85f * hertz}}, {1, 0.1f})
                     .Pulse(95, 0.4f)
                     .Shape({{0, 0}, {0.02f, 1}, {0.09f, 0}}),
                 0.19f * static_cast<float>(i));
    }
    return call;
}

} // namespace

Track Shop(std::uint32_t ear)
{
    // No voices or steps: the trainee must be able to trust that every person who is heard is a guest.
    Track events;
    events.Add(Effects::PassingCar(8, 1).LowPass(450), 2, 0.9f * Heard(ear, 0.3f));
    events.Add(Effects::PassingCar(7, 2).LowPass(450), 14, 0.6f * Heard(ear, 0.7f));
    Track loop = Air(260, 0.15f, 10 + ear).Add(Hum(kLoopSeconds, 100, {1, 0.3f, 0.15f}), 0, 0.03f);
    return AddAround(loop, events);
}

Track StaffRoom(std::uint32_t ear)
{
    Track clock;
    for (int second = 0; second < static_cast<int>(kLoopSeconds); ++second)
        clock.Add(Tap(second % 2 == 0 ? 2300 : 1900, 0.025f, second), static_cast<float>(second) + 0.5f,
                  0.3f * Heard(ear, 0.8f));
    const Track fridge = Hum(kLoopSeconds, 50, {0.5f, 1, 0.35f, 0.4f, 0.1f, 0.15f}).Pulse(0.5f, 0.15f);
    Track loop = Air(200, 0.1f, 20 + ear).Add(fridge, 0, 0.14f * Heard(ear, 0.25f));
    return AddAround(loop, clock.Reverb(0.4f, 0.3f));
}

Track Street(std::uint32_t ear)
{
    Track events;
    Dice dice(5);
    for (const float time : {0.5f, 9.0f, 15.5f})
    {
        const float seconds = dice.Between(7, 10);
        // It reaches one ear before the other.
        events.Add(Effects::PassingCar(seconds, 30 + ear).LowPass(1100), time + 0.5f * static_cast<float>(ear),
                   dice.Between(0.5f, 0.9f));
    }
    Track birds;
    for (const float time : {1.3f, 3.1f, 8.2f, 12.6f, 13.7f, 19.4f})
    {
        const Track call = Sparrow(dice);
        birds.Add(call, time, 0.06f * Heard(ear, dice.Between(0, 1)));
    }
    Track loop = Air(300, 0.35f, 40 + ear);
    return AddAround(loop, events.Add(birds.Reverb(0.9f, 0.4f)));
}

} // namespace Bake::Ambience
