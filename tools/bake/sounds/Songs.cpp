/*
 * Holds the radio's tunes as text and hands them out by number. No sound is made here: a song
 * names its instruments as function pointers and spells out its chords, melody and patterns, which
 * Perform turns into a track. The tunes are compile-time constants, gathered in one array for the
 * lookup.
 */
#include "tools/bake/sounds/Songs.h"

#include <array>

namespace Bake
{
namespace
{

using namespace Instruments;

// The bass holds the root for four steps and the fifth for three, then strikes the root on the
// last step.
constexpr Song kMorningTrail{
    .beatsPerMinute = 104,
    .lead = Flute,
    .backing = Guitar,
    .backingPattern = "13241324",
    .bassPattern = "1---5--1",
    .drumPattern = "k.r.k.r.",
    .verse = {"G D Em C G D C G",
              "B4 - D5 - G5 - - F#5 | F#5 - E5 D5 A4 - - . | G4 - B4 - E5 - - D5 | E5 - D5 C5 G4 - - . | "
              "B4 - D5 - G5 - A5 B5 | A5 - - F#5 D5 - - . | E5 - G5 E5 C5 - B4 A4 | G4 - - - - - . ."},
    .bridge = {"C D Bm Em Am G C D",
               "G5 - - E5 G5 - E5 - | F#5 - - D5 A5 - - . | F#5 - - D5 F#5 - D5 - | E5 - - B4 G5 - - . | "
               "C5 - E5 - A5 - G5 E5 | D5 - - B4 D5 - - . | E5 - - D5 C5 - E5 - | D5 - - - - - . ."},
    .home = "G"};

// The backing strikes the chord on steps 1, 4 and 7 and rests on steps 3 and 6.
constexpr Song kHarbourCafe{
    .beatsPerMinute = 122,
    .lead = Vibraphone,
    .backing = Guitar,
    .backingPattern = "x-.x-.x-",
    .bassPattern = "1--55--1",
    .drumPattern = "k..rk.r.",
    .verse = {"Fmaj7 Dm7 Gm7 C7 Am7 Dm7 Gm7 C7",
              "A4 - - C5 - E5 - - | D5 - - C5 - A4 - - | Bb4 - - D5 - F5 - - | E5 - - D5 C5 - - . | "
              "C5 - - E5 - G5 - - | F5 - - E5 - D5 - A4 | Bb4 - D5 - F5 - D5 - | C5 - - - - - . ."},
    .bridge = {"Bbmaj7 C7 Am7 Dm7 Gm7 Am7 Bbmaj7 C7",
               ". D5 F5 A5 - - F5 - | G5 - - E5 - - . . | . C5 E5 G5 - - E5 - | F5 - - D5 - - . . | "
               ". Bb4 D5 F5 - - D5 - | E5 - - C5 - - A4 - | D5 - - F5 - - A5 - | G5 - - - E5 - . ."},
    .home = "Fmaj7"};

// A swing of 0.25 puts every second step a quarter of a step late.
constexpr Song kSaturdayMarket{
    .beatsPerMinute = 112,
    .swing = 0.25f,
    .lead = Marimba,
    .backing = ElectricPiano,
    .backingPattern = "..x-..x.",
    .bassPattern = "1-.15-5.",
    .drumPattern = "k.s.kks.",
    .verse = {"C Am F G C Am G C",
              "E5 G5 . E5 C5 . D5 E5 | C5 . A4 . . . A4 B4 | C5 F5 . C5 A4 . C5 A4 | B4 . D5 . . . G4 . | "
              "E5 G5 . E5 C5 . G5 . | A5 . E5 . C5 . D5 E5 | D5 . G5 . D5 . B4 . | C5 . . G4 C5 . . ."},
    .bridge = {"F G Em Am Dm7 Em F G7",
               "A5 . A5 G5 F5 . C5 . | D5 . . B4 D5 . . . | G5 . G5 F5 E5 . B4 . | C5 . . A4 C5 . . . | "
               "F5 . D5 . A4 . D5 F5 | G5 . E5 . B4 . E5 G5 | A5 . F5 . C5 . F5 A5 | G5 . F5 . D5 . B4 ."},
    .home = "C"};

// The bridge has four bars, not eight as in the other tunes, so its chords and its melody must
// both stop at four.
constexpr Song kLastLight{
    .beatsPerMinute = 88,
    .swing = 0.12f,
    .lead = Guitar,
    .backing = ElectricPiano,
    .backingPattern = "x--x----",
    .bassPattern = "1--1--5-",
    .drumPattern = "k.sk..s.",
    .verse = {"D F#m7 G A Bm7 G A D",
              "F#4 - A4 - D5 - - E5 | C#5 - - A4 - - . . | B4 - D5 - G5 - F#5 D5 | E5 - - - - - . . | "
              "F#5 - - D5 B4 - D5 - | D5 - - B4 G4 - B4 - | A4 - C#5 - E5 - - C#5 | D5 - - - - - . ."},
    .bridge = {"Em7 F#m7 G A", "G5 - - E5 B4 - D5 - | E5 - - C#5 A4 - - . | B4 - D5 - G5 - F#5 - | E5 - - - C#5 - . ."},
    .home = "D"};

// The position is the tune's number, so a new order changes what RadioSong(0) gives.
constexpr std::array kSongs = {kMorningTrail, kHarbourCafe, kSaturdayMarket, kLastLight};

} // namespace

const Song& RadioSong(std::size_t number)
{
    // A number of 4 or more makes at() throw std::out_of_range. The reference stays valid, since
    // the array has static storage.
    return kSongs.at(number);
}

} // namespace Bake
