// Checks the content tables and turns them into C++. The build runs it; see docs/content.md.

#include "base/Files.h"
#include "tools/tables/Table.h"

#include <fmt/core.h>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool emits = arguments.size() == 3 && (arguments[1] == "content" || arguments[1] == "backend");
    if (arguments.size() != 1 && !emits)
    {
        fmt::print(stderr, "Usage: kestrow-tables CHECKOUT [content|backend OUTPUT.cpp]\n");
        return 2;
    }

    try
    {
        const auto database = Tables::Parse(Tables::ReadSources(arguments[0]));
        Tables::CheckLinks(database);
        if (!emits)
            return 0;

        const std::string code = arguments[1] == "content" ? EmitContent(database) : EmitBackend(database);
        // A file that keeps its time is not compiled again.
        if (Base::ReadFile(arguments[2]) != code && !Base::WriteFile(arguments[2], code))
            throw Base::Error("Cannot write " + arguments[2]);
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
