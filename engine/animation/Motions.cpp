/*
 * Turns text into a Motions, one line at a time. ParseLine picks a reader by the first word; a
 * line without a keyword belongs to the clip or layer opened last. The readers take words off the
 * front of one shared list, so the order of their calls is the grammar. Names become indices at
 * once, so clips and parameters must stand above the states that use them. The first error throws,
 * and nothing is returned.
 */
#include "engine/animation/Motions.h"

#include "base/Errors.h"
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine
{
namespace
{

class MotionsParser
{
public:
    Motions Parse(std::string_view text)
    {
        for (const std::string_view line : Base::Split(text, '\n'))
        {
            // Counted before anything is skipped, so that blank and comment lines keep the numbers
            // in messages right.
            ++_lineNumber;
            // Without a # the find gives npos, and substr keeps the whole line. Runs of spaces
            // leave empty words, which must go before Accept and Word see the list.
            _words = Base::Split(line.substr(0, line.find('#')), ' ');
            std::erase(_words, "");
            if (!_words.empty())
                ParseLine();
        }
        return std::move(_motions);
    }

private:
    void ParseLine()
    {
        if (Accept("parameters"))
            _motions.parameters.insert(_motions.parameters.end(), _words.begin(), _words.end());
        else if (Accept("clip"))
            ParseClip();
        else if (Accept("layer"))
            ParseLayer();
        else if (_inLayer)
            ParseState();
        else if (!_motions.clips.empty())
            ParseTrack(_motions.clips.back());
        else
            Fail("expected parameters, a clip or a layer");
    }

    void ParseClip()
    {
        _inLayer = false;
        Clip& clip = _motions.clips.emplace_back();
        clip.name = Word();
        clip.length = Number(Word());
        // "loop from 0.4" sets 0.4 and a plain "loop" sets 0. The length must then exceed that
        // start.
        if (Accept("loop"))
            clip.loopsFrom = Accept("from") ? Number(Word()) : 0;
        if (clip.length <= clip.loopsFrom.value_or(0))
            Fail("the clip is too short");
        // Braces evaluate from left to right: "takes left right" sets both, while "takes right
        // left" leaves a word over and fails in ExpectEnd.
        if (Accept("takes"))
            clip.takesArm = {{Accept("left"), Accept("right")}};
        ExpectEnd();
    }

    void ParseTrack(Clip& clip)
    {
        const std::string_view name = Word();
        // The group keeps its dot. In a name without one, npos + 1 wraps to 0, so the group is
        // empty and the control is the whole name.
        const std::string_view group = name.substr(0, name.find('.') + 1);
        const std::string_view control = name.substr(group.size());
        const KeyCurve curve = ParseKeys(clip);
        if (group.empty())
            clip.trunk.push_back({Named<TrunkControl>(control), curve});
        else if (group == "Face.")
            clip.face.push_back({Named<FaceShape>(control), curve});
        else if (group != "Left." && group != "Right." && group != "Arms.")
            Fail("unknown control " + std::string(name));
        if (group == "Left." || group == "Arms.")
            clip.arms[Side::Left].push_back({Named<ArmControl>(control), curve});
        if (group == "Right." || group == "Arms.")
            clip.arms[Side::Right].push_back({Named<ArmControl>(control), curve});
    }

    KeyCurve ParseKeys(const Clip& clip)
    {
        std::vector<KeyCurve::Key> keys;
        do
        {
            const auto parts = Base::Split(Word(), ':');
            // A bare value is a key at time 0. As times must rise, only the first key can leave
            // its time out: "0:1 2" fails.
            const float time = parts.size() == 2 ? Number(parts.front()) : 0;
            if (parts.size() > 2 || time > clip.length || (!keys.empty() && time <= keys.back().time))
                Fail("keys are time:value, in order of time and within the clip");
            keys.push_back({time, Number(parts.back())});
        } while (!_words.empty());
        // An empty loopsFrom does not equal 0, so the flag is set only for a clip that loops from
        // its very start.
        return {std::move(keys), clip.loopsFrom == 0.0f};
    }

    void ParseLayer()
    {
        _inLayer = true;
        std::string& name = _motions.layers.emplace_back().name;
        for (name = Word(); !_words.empty();)
            name.append(" ").append(Word());
    }

    void ParseState()
    {
        using enum MotionState::Start;
        const std::string_view name = Word();
        const auto clip = std::ranges::find(_motions.clips, name, &Clip::name);
        if (clip == _motions.clips.end())
            Fail("unknown clip " + std::string(name));

        // An index stays good when clips grows later and its elements move.
        MotionState state{.clip = static_cast<int>(clip - _motions.clips.begin())};
        // Options are read in one order: start, weight, fade. "fade 0.2 weight Stride" fails with
        // "weight" left over.
        for (const auto& [word, start] : {std::pair{"while", While}, {"on", On}, {"by", By}})
            if (Accept(word))
            {
                state.start = start;
                state.parameter = Parameter();
            }
        if (Accept("weight"))
            state.weightParameter = Parameter();
        if (Accept("fade"))
            state.fadeSeconds = Number(Word());
        if (state.fadeSeconds <= 0)
            Fail("a fade must take time");
        ExpectEnd();
        _motions.layers.back().states.push_back(state);
    }

    // The animator's own six come first: "Stride" is 1, and the first name that the text declares
    // is 6.
    int Parameter()
    {
        const std::string_view name = Word();
        const auto found = std::ranges::find(_motions.parameters, name);
        if (found == _motions.parameters.end())
            Fail("unknown parameter " + std::string(name));
        return static_cast<int>(found - _motions.parameters.begin());
    }

    template <typename Control>
    Control Named(std::string_view name)
    {
        const auto control = Base::EnumNamed<Control>(name);
        if (!control)
            Fail("unknown control " + std::string(name));
        return *control;
    }

    float Number(std::string_view word)
    {
        float number = 0;
        // The word must be used up, so "1.5s" fails. from_chars also reads "inf" and "nan", which
        // isfinite turns away.
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        if (error != std::errc() || end != word.end() || !std::isfinite(number))
            Fail(std::string(word) + " is not a number");
        return number;
    }

    std::string_view Word()
    {
        if (_words.empty())
            Fail("the line ends too soon");
        const std::string_view word = _words.front();
        _words.erase(_words.begin());
        return word;
    }

    // Takes the word away only on a match. No word in the list is empty, so the last test always
    // holds; it is there for the call of Word().
    bool Accept(std::string_view word) { return !_words.empty() && _words.front() == word && !Word().empty(); }

    void ExpectEnd()
    {
        if (!_words.empty())
            Fail("unexpected " + std::string(_words.front()));
    }

    // Callers dereference what they looked up straight after their check, which relies on this
    // never returning.
    [[noreturn]] void Fail(const std::string& reason) const
    {
        throw Base::InvalidArgumentError("Motions, line " + std::to_string(_lineNumber) + ": " + reason + ".");
    }

    Motions _motions;
    std::vector<std::string_view> _words; ///< What is left of the line.
    int _lineNumber = 0;
    bool _inLayer = false;
};

} // namespace

Motions Motions::Parse(std::string_view text)
{
    return MotionsParser().Parse(text);
}

const Clip& Motions::ClipNamed(std::string_view name) const
{
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    if (clip == clips.end())
        throw Base::MissingItemError("There is no motion \"" + std::string(name) + "\".");
    return *clip;
}

} // namespace Engine
