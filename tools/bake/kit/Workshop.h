#pragma once

#include "tools/bake/kit/Assembly.h"
#include "tools/bake/kit/Script.h"

#include <deque>
#include <mutex>
#include <set>

namespace Bake::Kit
{

struct BuildOptions
{
    /// How far, in metres, facets may stray from the true surface. A coarse one makes a cheap level of detail.
    float tolerance = 0.001f;
    /// As if written after the shape's name: its parameters, `colour` and so on.
    Values values;
};

/// Reads shape files and builds the shapes that they define. See docs/modelling.md.
/// Faults raise `ScriptError`. Once all files are read, any thread may build.
class Workshop
{
public:
    /// `noteCommands` are the commands that the caller gives a meaning: they come back as notes.
    explicit Workshop(std::set<std::string, std::less<>> noteCommands = {});

    void Read(std::string_view text, const std::string& file);
    /// Reads the ".shape" files among these files and folders of the checkout, in this order.
    void ReadSources(const std::vector<std::string>& sources);

    [[nodiscard]] bool Has(const std::string& shape) const { return _shapes.contains(shape); }
    [[nodiscard]] Assembly Build(const std::string& shape, const BuildOptions& options = {}) const;
    /// Runs a shape that consists of marks.
    [[nodiscard]] Engine::Pixels Paint(const std::string& shape, int width, int height,
                                       const Values& values = {}) const;

    /// The notes written outside any shape.
    [[nodiscard]] const std::vector<Note>& Notes() const { return _notes; }

private:
    class Run;

    std::set<std::string, std::less<>> _noteCommands;
    std::deque<Statement> _definitions;
    std::map<std::string, const Statement*> _shapes;
    std::map<std::string, const Statement*> _textures;
    Scope _constants;
    std::vector<Note> _notes;

    mutable std::mutex _paintedMutex;
    mutable std::map<std::string, Picture> _painted;
};

} // namespace Bake::Kit
