/*
 * Works out the value of a parsed expression tree within a scope. A constant or variable answers
 * at once. A call first evaluates its operands from left to right, then looks for its name among
 * the arithmetic, which spreads over lists, then among the functions, and last as `random`. Since
 * operands come before the lookup, nothing is skipped by short cuts, and the order of evaluation
 * decides which random draw goes where.
 */
#include "tools/bake/kit/Noise.h"
#include "tools/bake/kit/Script.h"

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace Bake::Kit
{
namespace
{

using Arithmetic = float (*)(float, float);

/// Applies `operation` to numbers, and to lists item by item.
Value Each(const Value& a, const Value& b, Arithmetic operation)
{
    // Two plain values end the recursion, so nested lists are worked through to any depth.
    if (!a.IsList() && !b.IsList())
        return operation(a.Number(), b.Number());
    // A plain side is repeated for each item of the other: (1, 2) + 10 gives (11, 12). Its own
    // `Items` are never used, as the choices below go by `IsList`.
    const std::vector<Value> left = a.Items(), right = b.Items();
    if (a.IsList() && b.IsList() && left.size() != right.size())
        throw Base::InvalidArgumentError(fmt::format("'{}' and '{}' differ in length", a.Text(), b.Text()));
    std::vector<Value> results;
    for (size_t i = 0; i < (a.IsList() ? left : right).size(); ++i)
        results.push_back(Each(a.IsList() ? left[i] : a, b.IsList() ? right[i] : b, operation));
    return results;
}

Value Truth(bool holds)
{
    return holds ? 1.0f : 0.0f;
}

// Entries with one operand ignore the second. `%` rounds down, so its result takes the sign of the
// divisor: -1 % 4 is 3. Angles are in degrees.
const std::map<std::string_view, Arithmetic> kArithmetic = {
    {"+", [](float a, float b) { return a + b; }},
    {"-", [](float a, float b) { return a - b; }},
    {"*", [](float a, float b) { return a * b; }},
    {"/", [](float a, float b) { return a / b; }},
    {"%", [](float a, float b) { return a - b * std::floor(a / b); }},
    {"min", [](float a, float b) { return std::min(a, b); }},
    {"max", [](float a, float b) { return std::max(a, b); }},
    {"pow", [](float a, float b) { return std::pow(a, b); }},
    {"abs", [](float a, float) { return std::abs(a); }},
    {"floor", [](float a, float) { return std::floor(a); }},
    {"sqrt", [](float a, float) { return std::sqrt(a); }},
    {"sin", [](float a, float) { return std::sin(glm::radians(a)); }},
    {"cos", [](float a, float) { return std::cos(glm::radians(a)); }},
};

// Both ends belong to the range: 1..3 gives 1, 2 and 3, while 3..1 gives an empty list.
Value Range(const Arguments& a)
{
    std::vector<Value> numbers;
    for (int i = a[0].Whole(); i <= a[1].Whole(); ++i)
        numbers.emplace_back(static_cast<float>(i));
    return numbers;
}

/// Counts round and round, so that a loop can go through a short list of colours.
Value Item(const Arguments& a)
{
    const std::vector<Value> items = a[0].Items();
    const int count = static_cast<int>(items.size());
    if (count == 0)
        throw Base::IndexOutOfRangeError("the list is empty");
    // C++ keeps the sign in `%`, so the count is added once more: of 3 items, index -1 becomes -1,
    // then 2, the last one.
    return items[(static_cast<int>(std::floor(a[1].Number())) % count + count) % count];
}

/// The right half of an outline, followed by its mirror image.
Value Mirrored(const Arguments& a)
{
    // Going backwards continues the outline round its other side. Points at x = 0 are their own
    // mirror image and would be doubled.
    std::vector<Value> points = a.plain;
    for (auto point = a.plain.rbegin(); point != a.plain.rend(); ++point)
        if (const vec2 at = point->Vec2(); at.x != 0)
            points.emplace_back(std::vector<Value>{-at.x, at.y});
    return points;
}

Value Join(const Arguments& a)
{
    std::string text;
    for (const Value& piece : a.plain)
        text += piece.Text();
    return text;
}

// Blends item by item through `Each`, so it serves colours and points too: 10 and 20 at 0.25 give
// 12.5.
Value Mix(const Arguments& a)
{
    const Value way = Each(a[1], a[0], kArithmetic.at("-"));
    return Each(a[0], Each(way, a[2], kArithmetic.at("*")), kArithmetic.at("+"));
}

// These get all their arguments already evaluated, so an error in the branch that `if` does not
// choose is still thrown. `==` and `!=` compare texts.
const std::map<std::string_view, Value (*)(const Arguments&)> kFunctions = {
    {"==", [](const Arguments& a) { return Truth(a[0].Text() == a[1].Text()); }},
    {"!=", [](const Arguments& a) { return Truth(a[0].Text() != a[1].Text()); }},
    {"<", [](const Arguments& a) { return Truth(a[0].Number() < a[1].Number()); }},
    {">", [](const Arguments& a) { return Truth(a[0].Number() > a[1].Number()); }},
    {"<=", [](const Arguments& a) { return Truth(a[0].Number() <= a[1].Number()); }},
    {">=", [](const Arguments& a) { return Truth(a[0].Number() >= a[1].Number()); }},
    {"&&", [](const Arguments& a) { return Truth(a[0].IsTrue() && a[1].IsTrue()); }},
    {"||", [](const Arguments& a) { return Truth(a[0].IsTrue() || a[1].IsTrue()); }},
    {"if", [](const Arguments& a) { return a[0].IsTrue() ? a[1] : a[2]; }},
    {"list", [](const Arguments& a) { return Value(a.plain); }},
    {"count", [](const Arguments& a) { return Value(static_cast<float>(a[0].Items().size())); }},
    {"..", Range},
    {"item", Item},
    {"text", Join},
    {"mix", Mix},
    {"mirrored", Mirrored},
};

} // namespace

Value Expression::Evaluate(const Scope& scope) const
{
    if (kind == Kind::Constant)
        return constant;
    if (kind == Kind::Variable)
    {
        // The innermost scope is asked first, so its variables hide outer ones of the same name.
        for (const Scope* s = &scope; s; s = s->outer)
            if (const auto found = s->variables.find(name); found != s->variables.end())
                return found->second;
        throw Base::MissingItemError(fmt::format("there is no variable '{}'", name));
    }

    Arguments a;
    for (const Expression& operand : operands)
        a.plain.push_back(operand.Evaluate(scope));
    // A lone operand is passed as both sides, which lets `abs` and `sin` share the table with `+`.
    if (const auto found = kArithmetic.find(name); found != kArithmetic.end())
        return Each(a[0], a.plain.back(), found->second);
    if (const auto found = kFunctions.find(name); found != kFunctions.end())
        return found->second(a);
    // Stays out of the tables because it needs the scope's counter. Each draw moves that on by
    // one, so equal counters give equal numbers.
    if (name == "random")
        return Mix({.plain = {a[0], a[1], Hash((*scope.draws)++)}});
    throw Base::MissingItemError(fmt::format("there is no function '{}'", name));
}

} // namespace Bake::Kit
