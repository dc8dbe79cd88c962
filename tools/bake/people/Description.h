#pragma once

#include "tools/bake/kit/Workshop.h"

namespace Bake::People
{

/// One person's file in assets/people/cast, run together with the wardrobe.
class Description
{
public:
    static constexpr const char* kBrandFile = "assets/brand.shape";
    static constexpr const char* kCastFolder = "assets/people/cast";
    static constexpr const char* kWardrobeFolder = "assets/people/wardrobe";

    [[nodiscard]] static std::string FileOf(const std::string& name) { return kCastFolder + ("/" + name) + ".shape"; }

    /// `measures` are the body's, for accessories to use. Until they are known, stand-ins serve.
    explicit Description(const std::string& name, const Kit::Values& measures = {});

    /// Throws when the person has no such line.
    [[nodiscard]] const Kit::Note& Line(std::string_view command) const;
    [[nodiscard]] std::vector<const Kit::Note*> Lines(std::string_view command) const;

    [[nodiscard]] const Kit::Workshop& GetWorkshop() const { return _workshop; }
    /// The accessories, with curves within `tolerance` metres.
    [[nodiscard]] Kit::Assembly Build(float tolerance) const { return _workshop.Build(_name, {tolerance}); }

private:
    std::string _name;
    Kit::Workshop _workshop;
    std::vector<Kit::Note> _notes;
};

/// In sRGB.
[[nodiscard]] inline Engine::Vec3 ColourOf(const Kit::Note& note)
{
    return note.style.Get("colour").Vec3();
}

} // namespace Bake::People
