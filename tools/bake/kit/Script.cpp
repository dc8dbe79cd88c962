/*
 * Parses script text into statements, nested by indent, whose values are expression trees for
 * later evaluation. One cursor runs through the text. `NextLine` sets it on a statement and
 * measures the indent, `Line` reads that statement and moves on to the next, and `Block` gathers
 * equal indents and calls itself for deeper ones. Values go down from the loosest operator to
 * single atoms, and the depth of brackets decides whether spaces may be skipped.
 */
#include "tools/bake/kit/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace Bake::Kit
{
namespace
{

Expression Constant(Value value)
{
    return {.constant = std::move(value)};
}

Expression Call(std::string_view name, std::vector<Expression> operands)
{
    return {.kind = Expression::Kind::Call, .name = std::string(name), .operands = std::move(operands)};
}

/// A space ends a value, except between brackets, where line ends are spaces too.
class Parser
{
public:
    // `_text` is only a view, so the text has to outlive the parser. The statements hold copies.
    Parser(std::string_view text, std::string file) : _text(text), _file(std::move(file)) {}

    std::vector<Statement> File()
    {
        NextLine();
        std::vector<Statement> statements = Block(0);
        // Lines indented by 0, 4 and then 2 end up here: the 2 closes the inner block but does not
        // match the outer one.
        if (_indent >= 0)
            Fail("this line is indented like none above it");
        return statements;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw ScriptError(Where(), what); }
    [[nodiscard]] std::string Where() const { return fmt::format("{}:{}", _file, _line); }
    [[nodiscard]] char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }
    [[nodiscard]] bool Sees(std::string_view token) const { return _text.substr(_at).starts_with(token); }

    void SkipSpace(bool acrossLines)
    {
        for (;;)
        {
            // Stops before the line end, which still has to end the statement.
            if (Sees("//"))
                _at = std::min(_text.find('\n', _at), _text.size());
            else if (Peek() == ' ' || Peek() == '\r')
                ++_at;
            else if (Sees("\\\n") || (acrossLines && Peek() == '\n'))
            {
                // A backslash at the end of a line continues the statement. Line ends are passed
                // nowhere else, so this keeps `_line` right for messages.
                _at = _text.find('\n', _at) + 1;
                ++_line;
            }
            else
                return;
        }
    }

    /// Moves to the next statement and measures its indent, which is -1 at the end of the file.
    void NextLine()
    {
        SkipSpace(true);
        // On the first line `rfind` finds nothing, and adding 1 wraps around to 0, the start of
        // the text.
        _indent = Peek() == '\0' ? -1 : static_cast<int>(_at - (_text.rfind('\n', _at) + 1));
    }

    bool Take(std::string_view token)
    {
        // Outside brackets a space stops the search for operators: `1 -2` is two values there, but
        // `(1 -2)` is -1.
        if (_depth > 0)
            SkipSpace(true);
        // `//` starts a comment and must not pass for a division.
        if (!Sees(token) || Sees("//"))
            return false;
        _at += token.size();
        return true;
    }

    std::string Word()
    {
        const size_t start = _at;
        while (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_')
            ++_at;
        return std::string(_text.substr(start, _at - start));
    }

    std::vector<Statement> Block(int indent)
    {
        std::vector<Statement> statements;
        while (_indent == indent)
        {
            statements.push_back(Line());
            // `Line` has already moved on, so `_indent` is that of the following line, and a
            // deeper one opens the block of the statement just read.
            if (_indent > indent)
                statements.back().block = Block(_indent);
        }
        return statements;
    }

    Statement Line()
    {
        // The place is noted before the rest is read, since a statement may run over several
        // lines.
        Statement statement{.where = Where(), .command = Word()};
        if (statement.command.empty())
            Fail("expected a command");
        for (SkipSpace(false); Peek() != '\n' && Peek() != '\0'; SkipSpace(false))
        {
            // A word counts as a name only if `=` follows directly. Otherwise the cursor goes back
            // and the word is read as part of a value, which also covers `a==b`.
            const size_t start = _at;
            std::string name = Word();
            if (!name.empty() && !Sees("==") && Take("="))
                statement.named.emplace_back(std::move(name), List());
            else
            {
                _at = start;
                statement.plain.push_back(List());
            }
        }
        NextLine();
        return statement;
    }

    std::vector<Expression> Series()
    {
        std::vector<Expression> items;
        do
            items.push_back(Binary(0));
        while (Take(","));
        return items;
    }

    Expression List()
    {
        std::vector<Expression> items = Series();
        // A single value stays itself, so `(5)` is a number, not a list of one.
        return items.size() == 1 ? std::move(items[0]) : Call("list", std::move(items));
    }

    Expression Binary(size_t level)
    {
        // Longer signs come first, or `<=` would be taken as `<` with a stray `=`. `..` is looser
        // than `+` and `-`, so `0..n-1` ends at n - 1.
        static const std::vector<std::vector<std::string_view>> kLoosestFirst = {
            {"||"}, {"&&"}, {"==", "!=", "<=", ">=", "<", ">"}, {".."}, {"+", "-"}, {"*", "/", "%"}};
        // A minus sign binds tighter than `*` but looser than an index, so `-x[0]` negates the
        // item.
        if (level == kLoosestFirst.size())
            return Take("-") ? Call("*", {Constant(-1.0f), Binary(level)}) : Primary();

        const std::vector<std::string_view>& signs = kLoosestFirst[level];
        Expression left = Binary(level + 1);
        for (;;)
        {
            const auto sign = std::find_if(signs.begin(), signs.end(), [&](std::string_view s) { return Take(s); });
            if (sign == signs.end())
                return left;
            // Feeding the result back in groups from the left: 8 - 3 - 2 is 3.
            left = Call(*sign, {std::move(left), Binary(level + 1)});
        }
    }

    std::vector<Expression> Bracketed(std::string_view closing)
    {
        // The closing sign is taken before the depth drops, so spaces and line ends in front of it
        // are skipped, while a space behind it can end the value.
        ++_depth;
        std::vector<Expression> items = Series();
        if (!Take(closing))
            Fail(fmt::format("expected '{}'", closing));
        --_depth;
        return items;
    }

    Expression Primary()
    {
        Expression value = Atom();
        // Indexes chain: `m[1][0]` takes item 0 of item 1.
        while (Take("["))
            value = Call("item", {std::move(value), Bracketed("]")[0]});
        return value;
    }

    Expression Atom()
    {
        if (Take("("))
        {
            std::vector<Expression> items = Bracketed(")");
            return items.size() == 1 ? std::move(items[0]) : Call("list", std::move(items));
        }
        if (Take("\""))
            return Quoted();
        if (Take("#"))
            return Colour();
        if (std::isdigit(static_cast<unsigned char>(Peek())))
            return Number();

        std::string word = Word();
        if (word.empty())
            Fail(Peek() == '\n' || Peek() == ' ' ? "a value is missing" : fmt::format("unexpected '{}'", Peek()));
        // Capitalised words are texts that need no quotes, so a variable cannot start with a
        // capital.
        if (std::isupper(static_cast<unsigned char>(word[0])))
            return Constant(std::move(word));
        if (Take("("))
            return Call(word, Bracketed(")"));
        return {.kind = Expression::Kind::Variable, .name = std::move(word)};
    }

    Expression Number()
    {
        float number = 0;
        const char* end = std::from_chars(_text.data() + _at, _text.data() + _text.size(), number).ptr;
        _at = static_cast<size_t>(end - _text.data());
        // In `1..5` the number is read as `1.`, so one step back leaves both dots for the
        // operator. A digit has been seen before, so there is a character to look back at.
        if (end[-1] == '.') // The first dot of a range.
            --_at;
        return Constant(number);
    }

    Expression Colour()
    {
        const std::string digits = Word();
        unsigned rgb = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16).ptr != digits.data() + 6)
            Fail("a colour is # and six hexadecimal digits");
        // `#ff8000` gives (1, 0.502, 0). The shares stay as written, without a step to linear.
        return Constant(vec3(rgb >> 16, (rgb >> 8) & 255, rgb & 255) / 255.0f);
    }

    Expression Quoted()
    {
        std::vector<Expression> pieces;
        std::string piece;
        // Letters are read without `Take`, so spaces in a text survive even between brackets.
        while (Peek() != '"')
        {
            const char letter = Peek();
            if (letter == '\n' || letter == '\0')
                Fail("the text has no closing quote");
            ++_at;
            if (letter == '{')
            {
                // Text and values take turns: `a{x}b` becomes "a", x and "b", which `text` joins
                // on evaluation. `|` stands for a line end.
                pieces.push_back(Constant(std::exchange(piece, {})));
                pieces.push_back(Bracketed("}")[0]);
            }
            else
                piece += letter == '|' ? '\n' : letter;
        }
        ++_at;
        pieces.push_back(Constant(piece));
        return Call("text", std::move(pieces));
    }

    std::string_view _text;
    std::string _file;
    size_t _at = 0;
    int _line = 1;
    int _indent = 0;
    int _depth = 0;
};

} // namespace

Arguments Statement::Evaluate(const Scope& scope) const
{
    // Plain values are evaluated before named ones, wherever they stand in the line, which matters
    // for random draws. A name given twice keeps its last value.
    Arguments arguments;
    for (const Expression& expression : plain)
        arguments.plain.push_back(expression.Evaluate(scope));
    for (const auto& [name, expression] : named)
        arguments.named[name] = expression.Evaluate(scope);
    return arguments;
}

std::vector<Statement> ParseScript(std::string_view text, const std::string& file)
{
    return Parser(text, file).File();
}

} // namespace Bake::Kit
