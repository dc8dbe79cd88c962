/*
 * Builds sound effects out of struck modes, taps, noise and tones, laid over each other with Add,
 * which takes a start time and a gain. The helpers at the top make parts that recur, such as a
 * latch or a servo. Every seed is fixed or follows from an argument, so a sound comes out the same
 * at each bake. Seeds within one effect are kept apart, because equal ones would repeat the same
 * noise.
 */
#include "tools/bake/sounds/Effects.h"

#include <array>

namespace Bake::Effects
{
namespace
{

constexpr float kRoomSeconds = 0.45f;
constexpr float kAlleySeconds = 0.9f;
// A whole number of hertz, so that it fits the one-second loop of CameraTurn. CameraStop starts
// from it too, and so takes over at the same pitch.
constexpr float kServoHertz = 140;

/// Soft, glassy notes one after another, in semitones above the C at 523 Hz.
Track Jingle(std::initializer_list<float> notes, float stepSeconds, float ringSeconds)
{
    Track jingle;
    float time = 0;
    for (const float note : notes)
    {
        // 12 semitones give 1046.5 Hz, an octave up.
        const float hertz = 523.25f * RatioOfSemitones(note);
        jingle.Add(
            Ring({{hertz, 1, ringSeconds}, {2 * hertz, 0.22f, ringSeconds / 2}, {4 * hertz, 0.06f, ringSeconds / 6}}),
            time);
        time += stepSeconds;
    }
    return jingle;
}

/// A steel bar over a sound box. The second mode lies a little off the first, which makes it shimmer.
Track ChimeBar(float hertz, float seconds)
{
    // Modes 2.5 Hz apart swell and fade together two and a half times a second.
    return Ring({{hertz, 1, seconds},
                 {hertz + 2.5f, 0.25f, seconds},
                 {hertz * 2.76f, 0.25f, seconds / 3},
                 {hertz * 5.4f, 0.1f, seconds / 8}})
        .Add(Tap(2500, 0.015f), 0, 0.3f);
}

/// Small steel parts that meet. `size` is 1 for a door's latch.
Track Latch(float size, std::uint32_t seed)
{
    // A larger `size` lowers the pitch but not the length: 2 would halve each frequency. It uses
    // up `seed` and `seed` + 1, so the next part should start at `seed` + 2.
    return Tap(3200 / size, 0.03f, seed)
        .Add(Tap(900 / size, 0.05f, seed + 1), 0, 0.7f)
        .Add(Ring({{1730 / size, 0.25f, 0.07f}, {2890 / size, 0.2f, 0.09f}, {4710 / size, 0.12f, 0.05f}}));
}

/// A door's leaf against its frame.
Track Thud(std::uint32_t seed)
{
    return Ring({{74, 1, 0.3f}, {131, 0.8f, 0.22f}, {207, 0.6f, 0.16f}, {342, 0.4f, 0.1f}, {563, 0.2f, 0.07f}})
        .Add(Tap(380, 0.12f, seed), 0, 1.2f)
        .Normalise();
}

/// The air that a door moves, and its seal.
Track Swish(float seconds, std::uint32_t seed)
{
    // The air is loudest after a third of the time, for 0.9 s at 0.3 s.
    return Noise(seconds, seed)
        .Sweep({{0, 320}, {seconds, 650}}, 0.8f)
        .LowPass(1800)
        .Normalise()
        .Shape({{0, 0}, {seconds / 3, 1}, {seconds, 0}});
}

/// A bubble rises in pitch as it nears the surface.
Track Bubble(float hertz, float seconds)
{
    return Tone({{0, hertz}, {seconds, 1.9f * hertz}}).Decay(seconds);
}

Track Woof(float hertz, float seconds, std::uint32_t seed)
{
    // Times are shares of the length, so a short bark keeps its contour: up to full pitch in the
    // first fifth, then down to about half.
    const Curve pitch = {
        {0, 0.7f * hertz}, {0.2f * seconds, hertz}, {0.55f * seconds, 0.9f * hertz}, {seconds, 0.55f * hertz}};
    // The growl in it is the throat flapping at about a fifth of the pitch.
    const Track throat = Tone(pitch, Sawtooth(14)).Pulse(hertz / 4.7f, 0.6f).Add(Noise(seconds, seed), 0, 0.9f);
    // The two curves move filters over the same throat sound, like a mouth that opens and closes:
    // both peak at 0.3 of the length.
    const Curve jaw = {{0, 420}, {0.3f * seconds, 850}, {seconds, 450}};
    const Curve lips = {{0, 1000}, {0.3f * seconds, 1550}, {seconds, 950}};
    // Each filter starts from its own copy of the throat, so that they work side by side and not
    // one after another.
    return Track(throat)
        .Sweep(jaw, 3)
        .Add(Track(throat).Sweep(lips, 4), 0, 0.9f)
        .Add(Track(throat).BandPass(2600, 4), 0, 0.4f)
        .Shape({{0, 0}, {0.012f, 0.7f}, {0.25f * seconds, 1}, {0.6f * seconds, 0.45f}, {seconds, 0}});
}

Track Servo(const Curve& hertz)
{
    // The band lies near the eighth harmonic of 140 Hz, 1120 Hz, so the whine is heard more than
    // the hum below it.
    return Tone(hertz, Sawtooth(24)).BandPass(1100, 1.5f).Normalise();
}

} // namespace

Track Click()
{
    return Ring({{1250, 1, 0.045f}, {2600, 0.3f, 0.025f}}).Add(Tap(3500, 0.012f), 0, 0.5f).Cut(0.06f);
}

Track Accept()
{
    return Jingle({7, 12}, 0.09f, 0.45f);
}

Track Refuse()
{
    // The zeroes leave out the even harmonics, which makes the tone hollow.
    const std::vector<float> hollow = {1, 0, 0.3f, 0, 0.1f};
    // The first note stops at 0.12 s, and the second, five semitones lower, starts at 0.14 s, so
    // they do not blur.
    return Hum(0.2f, 311, hollow)
        .Decay(0.5f)
        .Cut(0.12f)
        .Add(Hum(0.3f, 233, hollow).Decay(0.6f).Cut(0.26f, 0.1f), 0.14f);
}

Track Success()
{
    // The next explanation starts half a second later.
    return Jingle({0, 4, 7, 12}, 0.065f, 0.6f).Reverb(0.5f, 0.2f).Cut(0.8f, 0.2f);
}

Track Footstep()
{
    const Track heel =
        Ring({{88, 0.8f, 0.08f}, {165, 0.5f, 0.05f}}).Add(Tap(420, 0.06f, 3)).Add(Tap(1900, 0.025f, 4), 0, 0.2f);
    const Track sole = Tap(650, 0.07f, 5).Add(Tap(2600, 0.08f, 6), 0, 0.25f);
    // The sole lands 45 ms after the heel, and more softly.
    return Track(heel).Add(sole, 0.045f, 0.4f).LowPass(4500).Cut(0.13f);
}

Track DoorOpen()
{
    // The handle goes down at once, and the leaf follows after 0.3 s.
    return Track()
        .Add(Latch(1.3f, 1), 0, 0.4f)
        .Add(Tap(2400, 0.2f, 9), 0.03f, 0.12f)
        .Add(Latch(1, 3), 0.17f)
        .Add(Thud(5), 0.28f, 0.25f)
        .Add(Swish(0.9f, 6), 0.3f, 0.14f)
        .Add(Latch(1.15f, 7), 0.55f, 0.35f)
        .Reverb(kRoomSeconds, 0.25f);
}

Track DoorClose()
{
    // The leaf meets the frame at 0.68 s, as the rush of air dies away at 0.7 s, and the latch
    // falls in 0.03 s later.
    return Track()
        .Add(Swish(0.7f, 1), 0, 0.08f)
        .Add(Latch(1.2f, 2), 0.62f, 0.25f)
        .Add(Thud(4), 0.68f)
        .Add(Latch(1, 5), 0.71f, 0.6f)
        .Reverb(kRoomSeconds, 0.3f);
}

Track DoorLocked()
{
    Track rattle;
    std::uint32_t seed = 0;
    for (const float time : {0.0f, 0.19f, 0.36f})
    {
        // Each rattle uses five seeds: two for the first latch, one for the thud and two for the
        // last latch.
        seed += 5;
        rattle.Add(Latch(1.25f, seed), time, 0.8f).Add(Thud(seed + 2), time + 0.03f, 0.45f);
        rattle.Add(Latch(0.95f, seed + 3), time + 0.09f, 0.35f);
    }
    return rattle.Reverb(kRoomSeconds, 0.25f);
}

Track EntranceOpen()
{
    // The motor runs up, holds and runs down in 1.3 s, the same length as the swish, and both
    // start at 0.05 s.
    const Track drive = Tone({{0, 70}, {0.3f, 118}, {0.9f, 112}, {1.3f, 60}}, Sawtooth(12))
                            .LowPass(700)
                            .Shape({{0, 0}, {0.2f, 1}, {0.9f, 0.8f}, {1.3f, 0}});
    return Latch(1.5f, 1).Add(Swish(1.3f, 3), 0.05f, 0.5f).Add(drive, 0.05f, 0.1f).Reverb(0.7f, 0.3f);
}

Track Till()
{
    const Track scanner = Hum(0.1f, 2093).Decay(2).Cut(0.1f, 0.005f);
    const Track printer =
        Hum(0.5f, 410, Sawtooth(14)).Add(Noise(0.5f, 1), 0, 0.5f).BandPass(2400, 1).Pulse(22, 0.8f).Cut(0.5f);
    const Track runners =
        Noise(0.22f, 2).BandPass(800, 1.5f).Normalise().Pulse(55, 0.5f).Shape({{0, 0.3f}, {0.22f, 1}});
    // The parts follow each other: a beep, the printer from 0.45 to 0.95 s, the drawer's latch at
    // 1 s, and its runners from 1.02 s. These end at 1.24 s, just when the drawer hits its stop
    // and the coins begin to jingle.
    Track till;
    till.Add(scanner, 0, 0.22f).Add(printer, 0.45f, 0.2f).Add(Latch(1.4f, 3), 1.0f, 0.6f);
    till.Add(runners, 1.02f, 0.25f).Add(Latch(2.2f, 5), 1.24f, 0.9f);
    Dice dice(7);
    for (int coin = 0; coin < 9; ++coin)
    {
        // Drawn in separate statements, because C++ does not fix the order in which arguments are
        // evaluated, and the coins could then differ between compilers.
        const float hertz = dice.Between(3800, 6200);
        const float time = dice.Between(1.24f, 1.42f);
        till.Add(Ring({{hertz, 1, 0.16f}, {hertz * 1.68f, 0.6f, 0.1f}}), time, 0.09f);
    }
    return till.Reverb(0.6f, 0.2f);
}

Track Doorbell()
{
    // The second bar, a major third lower, would ring until 2.75 s, and the cut ends it at 2.1 s.
    return ChimeBar(659.3f, 2).Add(ChimeBar(523.3f, 2.2f), 0.55f).Reverb(kRoomSeconds, 0.3f).Cut(2.1f, 0.5f);
}

Track Bark(int number)
{
    // `number` runs from 0 to 2, and `at` throws for anything else.
    const std::array<std::vector<float>, 3> rhythms = {{{0, 0.36f}, {0, 0.3f, 0.62f}, {0, 0.7f, 0.98f, 1.3f}}};
    Dice dice(number);
    Track barks;
    // Steps of ten keep the variants apart, as the longest has four barks and so uses 21 to 24.
    std::uint32_t seed = 10 * number;
    for (const float time : rhythms.at(number))
    {
        const float hertz = dice.Between(370, 450);
        const float seconds = dice.Between(0.16f, 0.22f);
        barks.Add(Woof(hertz, seconds, ++seed), time, dice.Between(0.7f, 1));
    }
    // The dog is behind a door.
    return barks.LowPass(2200).Reverb(0.6f, 0.4f);
}

Track Drip(int number)
{
    // A higher number gives a higher drop and a later second one: 820 Hz and 0.11 s for 0, 1060 Hz
    // and 0.2 s for 1.
    const float hertz = 820 + 240 * static_cast<float>(number);
    return Bubble(hertz, 0.09f)
        .Add(Tap(4200, 0.008f), 0, 0.3f)
        .Add(Bubble(1.4f * hertz, 0.06f), 0.11f + 0.09f * static_cast<float>(number), 0.25f)
        .Reverb(kAlleySeconds, 0.35f);
}

Track BicycleBell()
{
    // The two lowest modes are 11 Hz apart, which gives the bell its fast tremble.
    const Track strike = Ring({{2350, 1, 1}, {2361, 0.6f, 1}, {5480, 0.4f, 0.5f}, {8900, 0.1f, 0.2f}});
    Track bell;
    // Two flicks of the lever, each of four strikes 45 ms apart. Every strike rings on under the
    // next ones.
    for (const float time : {0.0f, 0.045f, 0.09f, 0.135f, 0.38f, 0.425f, 0.47f, 0.515f})
        bell.Add(strike, time);
    return bell.LowPass(5000).Reverb(kAlleySeconds, 0.6f);
}

Track PassingCar(float seconds, std::uint32_t seed)
{
    // Curves are drawn in shares of the pass, so a car of 8 s is loudest at 4 s.
    const auto at = [seconds](float share, float value) { return Curve::Point{share * seconds, value}; };
    // The pitch drops as it goes by.
    const Track engine = Tone({at(0.4f, 66), at(0.6f, 57), at(1, 56)}, Sawtooth(8)).LowPass(260);
    return Noise(seconds, seed)
        .Sweep({at(0, 420), at(0.48f, 900), at(0.62f, 620), at(1, 340)}, 0.8f)
        .LowPass(2400)
        .Add(engine, 0, 0.09f)
        .Normalise()
        .Shape({at(0, 0), at(0.25f, 0.16f), at(0.4f, 0.6f), at(0.5f, 1), at(0.62f, 0.55f), at(0.78f, 0.16f), at(1, 0)});
}

Track CameraTurn()
{
    // A whole number of turns of motor and gear fits the loop, so it can simply be cut once the filter has settled.
    Track motor = Servo({{2, kServoHertz}}).Pulse(14, 0.25f);
    // Keeps the last of the two seconds: 140 turns of the motor and 14 of the gear, both whole, so
    // the end meets the start.
    motor.samples.erase(motor.samples.begin(), motor.samples.end() - Track::kRate);
    // Noise has no period to cut at, so it gets 0.2 s more than the loop for joining its ends.
    return motor.Add(Noise(1.2f, 1).BandPass(2200, 1).Loop(1), 0, 0.15f);
}

Track CameraStop()
{
    // The latch falls at 0.22 s, when the motor has nearly run down.
    return Servo({{0, kServoHertz}, {0.25f, 55}})
        .Shape({{0, 0}, {0.005f, 1}, {0.25f, 0}})
        .Add(Latch(1.1f, 1), 0.22f, 0.4f)
        .Cut(0.35f);
}

Track Extinguisher()
{
    // A sharp hiss that sinks in pitch, over low noise that gives it body. The valve opens within
    // 0.04 s and shuts between 1.4 and 1.55 s, and what is left trails off.
    const Track gas = Noise(1.8f, 1)
                          .Sweep({{0, 3600}, {1.8f, 2400}}, 0.5f)
                          .Add(Noise(1.8f, 2).LowPass(450), 0, 1.6f)
                          .Normalise()
                          .Pulse(17, 0.12f)
                          .Shape({{0, 0}, {0.04f, 1}, {0.3f, 0.75f}, {1.4f, 0.65f}, {1.55f, 0.15f}, {1.8f, 0}});
    return Track().Add(Latch(1.2f, 3), 0, 0.5f).Add(gas, 0.04f).Reverb(kRoomSeconds, 0.2f);
}

Track ButtonPush()
{
    // One click for the press and, 0.11 s later, a softer and higher one for the release.
    return Latch(1.7f, 1).Add(Latch(1.3f, 3), 0.11f, 0.5f).LowPass(5000).Cut(0.22f);
}

Track Splash()
{
    Track splash = Tap(500, 0.1f, 1).Add(Tap(2600, 0.45f, 2).Shape({{0, 0}, {0.03f, 1}}), 0, 0.7f);
    Dice dice(3);
    for (int drop = 0; drop < 26; ++drop)
    {
        // The time is drawn first, because the gain depends on it: 0.24 for a drop at 0.02 s, down
        // to 0.04 at 0.42 s. Times stay below 0.5, so the gain stays positive.
        const float time = dice.Between(0.02f, 0.42f);
        splash.Add(Bubble(dice.Between(700, 2800), 0.05f), time, 0.5f * (0.5f - time));
    }
    return splash.Reverb(kAlleySeconds, 0.2f);
}

} // namespace Bake::Effects
