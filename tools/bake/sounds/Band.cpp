/*
 * Turns a song written as text into sound: chords, a melody and one-bar patterns become notes,
 * which are struck one by one into a single mix. The count of bars played so far is the clock that
 * the players share, and only the accompaniment moves it on. That is why a section's melody is
 * laid down before its chords, and why the intro, sections and last chord must be called in the
 * order in which they sound.
 */
#include "base/Errors.h"
#include "base/Text.h"
#include "tools/bake/sounds/Songs.h"

#include <algorithm>
#include <map>

namespace Bake
{
namespace
{

// A step is half a beat, so a bar has four beats. At 120 beats per minute a step lasts 0.25 s and
// a bar 2 s.
constexpr std::size_t kStepsPerBar = 8;
constexpr std::size_t kIntroBars = 2;
constexpr float kLastChordSeconds = 3;

/// Notes are numbered as in MIDI. Each player keeps to the octave that starts at their lowest note.
constexpr int kLowestBassNote = 40;
constexpr int kLowestBackingNote = 53;

constexpr float kLeadGain = 1;
constexpr float kBackingGain = 0.33f;
constexpr float kBassGain = 0.7f;
constexpr float kStrumSeconds = 0.011f;

// Note 69 is the A at 440 Hz, so 81, twelve semitones up, gives 880.
float HertzOf(int note)
{
    return 440 * RatioOfSemitones(static_cast<float>(note - 69));
}

// Gives a note from `lowest` to `lowest` + 11. The 120 keeps the remainder from going negative for
// low notes: for C, 0, from 40, it is 80 % 12 = 8, which gives 48, again a C.
int InOctaveFrom(int lowest, int note)
{
    return lowest + (note + 120 - lowest) % 12;
}

// The words are views into `text`, which must outlive them. Bar lines and double spaces are there
// for the reader and are dropped, so no word is empty.
std::vector<std::string_view> WordsOf(std::string_view text)
{
    auto words = Base::Split(text, ' ');
    std::erase_if(words, [](std::string_view word) { return word.empty() || word == "|"; });
    return words;
}

/// Takes a letter and its accidental off the front of a word, and gives the semitones above C.
int TakePitch(std::string_view& word)
{
    // A letter's place in this string is its distance from C in semitones: E is at 4 and F right
    // after it at 5.
    const std::size_t letter = std::string_view("C D EF G A B").find(word.front());
    if (letter == std::string_view::npos)
        throw Base::InvalidArgumentError("\"" + std::string(word) + "\" is no note or chord.");
    word.remove_prefix(1);
    const int accidental = word.starts_with('#') ? 1 : word.starts_with('b') ? -1 : 0;
    word.remove_prefix(accidental == 0 ? 0 : 1);
    return static_cast<int>(letter) + accidental;
}

int NoteOf(std::string_view word)
{
    const int pitch = TakePitch(word);
    // A4 gives 9 + 12 * 5 = 69. An accidental may cross the octave, so B#3 is 12 + 12 * 4 = 60,
    // the same as C4.
    return pitch + 12 * (Base::ParseInt(word).value() + 1);
}

struct Chord
{
    // In semitones above C, from -1 for Cb to 12 for B#, and not yet in any player's octave.
    int root = 0;
    /// As the backing plays them, from the lowest.
    std::vector<int> notes;
};

Chord ChordOf(std::string_view word)
{
    static const std::map<std::string_view, std::vector<int>> kKinds = {
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
    // TakePitch must run before the lookup below, since it leaves only the kind of chord in
    // `word`. A kind that is not in the table makes `at` throw.
    Chord chord{.root = TakePitch(word)};
    // C major becomes 60, 64 and 55, because G folds down into the octave from 53. Sorted, that is
    // 55, 60, 64.
    for (const int interval : kKinds.at(word))
        chord.notes.push_back(InOctaveFrom(kLowestBackingNote, chord.root + interval));
    std::sort(chord.notes.begin(), chord.notes.end());
    // A triad repeats its lowest note an octave up, here 67, so that every chord has the four
    // notes that a pattern's digits 1 to 4 may ask for.
    if (chord.notes.size() == 3)
        chord.notes.push_back(chord.notes.front() + 12);
    return chord;
}

class Band
{
public:
    // The song is kept by reference and must outlive the band.
    explicit Band(const Song& song) : _song(song), _stepSeconds(30 / song.beatsPerMinute) {}

    void ComeIn()
    {
        // The verse's last bars lead back to its first.
        const auto chords = WordsOf(_song.verse.chords);
        // With eight chords it plays bars 6 and 7. A verse of fewer than two gets no intro, as the
        // subtraction wraps round to a huge number.
        for (std::size_t bar = chords.size() - kIntroBars; bar < chords.size(); ++bar)
            Accompany(ChordOf(chords[bar]));
    }

    void Play(const Section& section)
    {
        const auto chords = WordsOf(section.chords);
        const auto melody = WordsOf(section.melody);
        // One word for each step: four chords need 32 words in the melody.
        if (melody.size() != chords.size() * kStepsPerBar)
            throw Base::InvalidArgumentError("The melody does not fill the bars of " + std::string(section.chords));

        // A "-" holds the note before it and a "." is silent. "C4 - - ." is one note from step 0
        // to step 3. A note may be held across a bar line, as TimeOf takes steps beyond 8.
        for (std::size_t step = 0; step < melody.size(); ++step)
        {
            if (melody[step] == "-" || melody[step] == ".")
                continue;
            std::size_t end = step + 1;
            while (end < melody.size() && melody[end] == "-")
                ++end;
            Strike(_song.lead(HertzOf(NoteOf(melody[step])), TimeOf(end) - TimeOf(step)), TimeOf(step), kLeadGain);
        }
        // Only now, because each call moves `_bar` on, and the melody was timed from the section's
        // first bar.
        for (const std::string_view chord : chords)
            Accompany(ChordOf(chord));
    }

    Track Finish()
    {
        const Chord home = ChordOf(_song.home);
        Strum(home, TimeOf(0), kLastChordSeconds);
        PlayBass(home.root, TimeOf(0), kLastChordSeconds);
        // The mix is moved out, so this must be the last call.
        return std::move(_mix);
    }

private:
    /// Of a step counted from the start of the current bar.
    [[nodiscard]] float TimeOf(std::size_t step) const
    {
        // Swing delays the odd steps by a share of a step. With steps of 0.25 s and a swing of
        // 0.3, step 1 falls at 0.325 s.
        return _stepSeconds * (static_cast<float>(_bar * kStepsPerBar + step) + (step % 2 == 1 ? _song.swing : 0));
    }

    [[nodiscard]] float LengthOf(std::string_view pattern, std::size_t step) const
    {
        // A mark lasts through the dashes after it. In "x--x----" the first lasts from 0 to 3 and
        // the second to 8, since finding nothing gives a huge number that is cut back to the bar's
        // end.
        return TimeOf(std::min(pattern.find_first_not_of('-', step + 1), kStepsPerBar)) - TimeOf(step);
    }

    /// Nobody plays exactly on time, or two notes equally hard.
    void Strike(const Track& note, float time, float gain)
    {
        // The two draws stand in separate statements, which fixes their order and so makes each
        // performance the same.
        const float late = _dice.Between(0, 0.008f);
        _mix.Add(note, time + late, gain * _dice.Between(0.82f, 1));
    }

    void Strum(const Chord& chord, float time, float seconds)
    {
        for (const int note : chord.notes)
        {
            Strike(_song.backing(HertzOf(note), seconds), time, kBackingGain);
            // The four notes start 0, 11, 22 and 33 ms after the beat, the lowest first.
            time += kStrumSeconds;
        }
    }

    void PlayBass(int note, float time, float seconds)
    {
        // Folding may put the fifth below its root: for C the root is 48 and the fifth 43.
        Strike(Instruments::Bass(HertzOf(InOctaveFrom(kLowestBassNote, note)), seconds), time, kBassGain);
    }

    void Drum(std::size_t step)
    {
        // Another seed for each step, so that the same burst of noise is not heard over and over.
        const auto seed = static_cast<std::uint32_t>(_bar * kStepsPerBar + step);
        // This tap sounds on every step, whatever the pattern says, and harder on the off-beats.
        Strike(Tap(7000, 0.11f, seed).Shape({{0, 0}, {0.012f, 1}}), TimeOf(step), step % 2 == 0 ? 0.3f : 0.45f);
        const char drum = _song.drumPattern.at(step);
        if (drum == 'k')
            Strike(Tone({{0, 170}, {0.04f, 75}, {0.25f, 55}}).Decay(0.25f), TimeOf(step), 1.1f);
        else if (drum == 's')
            Strike(Tap(2600, 0.22f, seed).Add(Ring({{190, 0.6f, 0.12f}})), TimeOf(step), 0.6f);
        else if (drum == 'r')
            Strike(Ring({{480, 0.6f, 0.05f}, {1650, 0.7f, 0.04f}}), TimeOf(step), 0.55f);
    }

    /// Plays one bar and moves on to the next.
    void Accompany(const Chord& chord)
    {
        for (std::size_t step = 0; step < kStepsPerBar; ++step)
        {
            const char backing = _song.backingPattern.at(step);
            if (backing == 'x')
                Strum(chord, TimeOf(step), LengthOf(_song.backingPattern, step));
            else if (backing >= '1' && backing <= '4')
            {
                // A picked note rings to the end of the bar, where a strum stops at the next mark.
                const float ringsOn = TimeOf(kStepsPerBar) - TimeOf(step);
                Strike(_song.backing(HertzOf(chord.notes[backing - '1']), ringsOn), TimeOf(step), 1.4f * kBackingGain);
            }

            if (const char bass = _song.bassPattern.at(step); bass == '1' || bass == '5')
                PlayBass(chord.root + (bass == '5' ? 7 : 0), TimeOf(step), LengthOf(_song.bassPattern, step));
            Drum(step);
        }
        ++_bar;
    }

    const Song& _song;
    float _stepSeconds;
    std::size_t _bar = 0;
    Dice _dice{1};
    Track _mix;
};

} // namespace

// The form is a short intro, verse, bridge, verse and a last chord. Reverb comes after the whole
// mix, so the players share one room.
Track Perform(const Song& song)
{
    Band band(song);
    band.ComeIn();
    for (const Section& section : {song.verse, song.bridge, song.verse})
        band.Play(section);
    return band.Finish().Reverb(1.3f, 0.22f).HighPass(110).LowPass(6500);
}

} // namespace Bake
