/*
 * Runs a person's file together with the brand file and the wardrobe, and hands out the notes that
 * result. The measures are read first, as constants the scripts can use, then the sources, and one
 * build collects the notes. Line and Lines point into these notes, so the results last no longer
 * than the Description.
 */
#include "tools/bake/people/Description.h"

#include <algorithm>

namespace Bake::People
{

Description::Description(const std::string& name, const Kit::Values& measures)
    : _name(name), _workshop({"staff", "body", "sculpt", "skin", "beard", "eyes", "hair", "outfit", "cloth", "print",
                              "shoes", "band"})
{
    std::string constants = "let";
    for (const char* measure : {"hips", "chest", "neck", "eye", "ear", "wrist", "wristTurn", "wristSize"})
    {
        const auto found = measures.find(measure);
        // An unknown measure becomes 0.01 on each axis, so that scripts which use its name still
        // run.
        const Engine::Vec3 value = found == measures.end() ? Engine::Vec3(0.01f) : found->second.Vec3();
        constants += " " + std::string(measure) + "=(" + std::to_string(value.x) + "," + std::to_string(value.y) + "," +
                     std::to_string(value.z) + ")";
    }
    _workshop.Read(constants, "measures");
    _workshop.ReadSources({kBrandFile, kWardrobeFolder, FileOf(name)});
    _notes = Build(1).notes;
}

const Kit::Note& Description::Line(std::string_view command) const
{
    // If a command comes more than once, the first line counts.
    const auto found = std::ranges::find(_notes, command, &Kit::Note::command);
    if (found == _notes.end())
        throw Base::MissingItemError(_name + " has no line '" + std::string(command) + "'.");
    return *found;
}

std::vector<const Kit::Note*> Description::Lines(std::string_view command) const
{
    std::vector<const Kit::Note*> lines;
    for (const Kit::Note& note : _notes)
        if (note.command == command)
            lines.push_back(&note);
    return lines;
}

} // namespace Bake::People
