#pragma once

#include "base/Errors.h"
#include "tools/bake/kit/Value.h"

namespace Bake::Kit
{

/// A fault in a shape file. The message starts with the file and line.
struct ScriptError : Base::Error
{
    ScriptError(const std::string& where, const std::string& what) : Error(where + ": " + what) {}
};

/// The variables that an expression sees, and its source of chance.
struct Scope
{
    Values variables;
    const Scope* outer = nullptr;
    int* draws = nullptr; ///< How many random numbers were drawn so far.
};

struct Expression
{
    enum class Kind
    {
        Constant,
        Variable,
        Call ///< Of a function or an operator.
    };

    Kind kind = Kind::Constant;
    Value constant;
    std::string name;
    std::vector<Expression> operands;

    [[nodiscard]] Value Evaluate(const Scope& scope) const;
};

/// One line, `command value... name=value...`, with the lines indented below it.
struct Statement
{
    std::string where;
    std::string command;
    std::vector<Expression> plain;
    std::vector<std::pair<std::string, Expression>> named;
    std::vector<Statement> block;

    [[nodiscard]] Arguments Evaluate(const Scope& scope) const;
};

/// Reads the text of a shape file, as docs/modelling.md describes it. `file` is for messages.
[[nodiscard]] std::vector<Statement> ParseScript(std::string_view text, const std::string& file);

} // namespace Bake::Kit
