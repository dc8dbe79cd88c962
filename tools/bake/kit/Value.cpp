/*
 * Turns script values into the types that callers ask for. Number checks the kind, and Whole,
 * Numbers and the vectors all rest on it, so text where a number belongs throws an error that
 * quotes the value. Arguments looks values up by place, where absence is an error, or by name,
 * where a fallback steps in.
 */
#include "tools/bake/kit/Value.h"

#include "base/Errors.h"

#include <fmt/core.h>

#include <cmath>

namespace Bake::Kit
{
namespace
{

// A single number fills every component, so 2 becomes (2, 2, 2), while a list must have exactly
// `count` items.
std::vector<float> Components(const Value& value, size_t count)
{
    std::vector<float> numbers = value.IsList() ? value.Numbers() : std::vector<float>(count, value.Number());
    if (numbers.size() != count)
        throw Base::InvalidArgumentError(fmt::format("expected {} numbers, not '{}'", count, value.Text()));
    return numbers;
}

} // namespace

float Value::Number() const
{
    if (_kind != Kind::Number)
        throw Base::InvalidArgumentError(fmt::format("expected a number, not '{}'", Text()));
    return _number;
}

int Value::Whole() const
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(Number()));
}

std::string Value::Text() const
{
    if (_kind == Kind::Number)
        return fmt::format("{:g}", _number);
    std::string text = _text;
    // The first item is known by its address and gets no comma before it.
    for (const Value& item : _items)
        text += (&item == _items.data() ? "" : ",") + item.Text();
    return text;
}

std::vector<Value> Value::Items() const
{
    return IsList() ? _items : std::vector<Value>(1, *this);
}

std::vector<float> Value::Numbers() const
{
    std::vector<float> numbers;
    for (const Value& item : Items())
        numbers.push_back(item.Number());
    return numbers;
}

vec2 Value::Vec2() const
{
    const std::vector<float> n = Components(*this, 2);
    return {n[0], n[1]};
}

vec3 Value::Vec3() const
{
    const std::vector<float> n = Components(*this, 3);
    return {n[0], n[1], n[2]};
}

const Value& Arguments::operator[](size_t index) const
{
    // Indices start at 0 but the message counts from 1.
    if (index >= plain.size())
        throw Base::ArgumentMissingError(fmt::format("expected at least {} value(s)", index + 1));
    return plain[index];
}

Value Arguments::Get(std::string_view name, Value fallback) const
{
    const auto found = named.find(name);
    return found == named.end() ? std::move(fallback) : found->second;
}

std::string Arguments::Text(std::string_view name, std::string fallback) const
{
    return Get(name, std::move(fallback)).Text();
}

} // namespace Bake::Kit
