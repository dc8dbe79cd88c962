#pragma once

#include "tools/bake/kit/Mesh.h"

#include <map>
#include <string>
#include <vector>

namespace Bake::Kit
{

/// What an expression in a shape file gives: a number, a text or a list. Points and colours are lists of numbers.
/// Asking for the wrong kind raises `Base::InvalidArgumentError`.
class Value
{
public:
    Value(float number = 0) : _number(number) {}
    Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    Value(std::vector<Value> items) : _kind(Kind::List), _items(std::move(items)) {}
    Value(vec3 vector) : Value(std::vector<Value>{vector.x, vector.y, vector.z}) {}

    [[nodiscard]] bool IsText() const { return _kind == Kind::Text; }
    [[nodiscard]] bool IsList() const { return _kind == Kind::List; }
    [[nodiscard]] bool IsTrue() const { return _number != 0 || !_text.empty() || !_items.empty(); }

    [[nodiscard]] float Number() const;
    [[nodiscard]] int Whole() const;
    /// Numbers and lists as they would be written.
    [[nodiscard]] std::string Text() const;
    /// Anything but a list is a list of itself.
    [[nodiscard]] std::vector<Value> Items() const;
    [[nodiscard]] std::vector<float> Numbers() const;
    /// A single number stands for all components.
    [[nodiscard]] vec2 Vec2() const;
    [[nodiscard]] vec3 Vec3() const;

private:
    enum class Kind
    {
        Number,
        Text,
        List
    };

    Kind _kind = Kind::Number;
    float _number = 0;
    std::string _text;
    std::vector<Value> _items;
};

using Values = std::map<std::string, Value, std::less<>>;

/// The evaluated arguments of one statement.
struct Arguments
{
    std::vector<Value> plain;
    Values named;

    /// Raises `Base::ArgumentMissingError` when there are too few.
    [[nodiscard]] const Value& operator[](size_t index) const;
    [[nodiscard]] bool Has(std::string_view name) const { return named.contains(name); }
    [[nodiscard]] Value Get(std::string_view name, Value fallback = {}) const;
    [[nodiscard]] float Number(std::string_view name, float fallback = 0) const { return Get(name, fallback).Number(); }
    [[nodiscard]] std::string Text(std::string_view name, std::string fallback = {}) const;
};

} // namespace Bake::Kit
