#pragma once

#include "tools/bake/people/Figure.h"

namespace Bake::People
{

/// An outfit or a pair of shoes from the package, fitted to a figure.
struct Garment
{
    SourceMesh source;
    Piece piece;
};

[[nodiscard]] SourceMesh GarmentSource(const Description& description, std::string_view command);

/// Lets the cloth span the hollows of the body, and shortens the trousers if the description says so.
void TailorOutfit(Piece& outfit, const Figure& figure, const Description& description);
/// Sinks what lies just under or just through the outfit, and makes it move as the cloth above it does.
void TuckUnder(const Piece& outfit, Piece& below);
/// Dyes each cloth, and adds the prints.
void PaintOutfit(Garment& outfit, const Figure& figure, const Description& description);
void PaintShoes(Garment& shoes, const Figure& figure, const Description& description);

} // namespace Bake::People
