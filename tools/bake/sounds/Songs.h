#pragma once

#include "tools/bake/sounds/Track.h"

#include <string_view>

namespace Bake
{

/// Plays one note of that pitch and length.
using Instrument = Track (*)(float hertz, float seconds);

namespace Instruments
{
[[nodiscard]] Track Guitar(float hertz, float seconds);
[[nodiscard]] Track ElectricPiano(float hertz, float seconds);
[[nodiscard]] Track Marimba(float hertz, float seconds);
[[nodiscard]] Track Vibraphone(float hertz, float seconds);
[[nodiscard]] Track Flute(float hertz, float seconds);
[[nodiscard]] Track Bass(float hertz, float seconds);
} // namespace Instruments

/// Bars of eight steps. Words are parted by blanks, and a "|" between bars is only for the eye.
struct Section
{
    /// One for each bar, such as "C Am7 Bbmaj7".
    std::string_view chords;
    /// A word for each step: a note such as "F#4", "-" to hold it, or "." for a rest.
    std::string_view melody;
};

/// A tune and how the band plays it. The patterns have one letter for each step of a bar; "-" holds and "." rests.
struct Song
{
    float beatsPerMinute = 100;
    /// By how much of a step every second step comes late.
    float swing = 0;
    Instrument lead = nullptr;
    Instrument backing = nullptr;
    /// "x" is the whole chord, and a digit one of its notes, counted from the lowest.
    std::string_view backingPattern;
    /// "1" is the chord's root and "5" its fifth.
    std::string_view bassPattern;
    /// "k" is the kick drum, "s" the snare and "r" a tap on its rim. A shaker marks every step.
    std::string_view drumPattern;
    Section verse;
    Section bridge;
    /// The chord that it ends on.
    std::string_view home;
};

/// Two bars to come in, then verse, bridge, verse and a last chord, as they sound from a small radio.
[[nodiscard]] Track Perform(const Song& song);

/// What the staff room's radio plays, numbered from 0.
[[nodiscard]] const Song& RadioSong(std::size_t number);

} // namespace Bake
