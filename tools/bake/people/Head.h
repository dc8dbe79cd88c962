#pragma once

#include "tools/bake/people/Figure.h"

// Each part is fitted first, so that all can shade one another, and painted afterwards.
namespace Bake::People
{

/// Paints the skin that shows. The scalp takes the hair's colour where `hair` covers it.
void PaintSkin(Piece& skin, const Piece& hair, const Figure& figure, const Description& description);
/// Layers of hair above the painted skin. Empty for a person with no beard, or only stubble.
[[nodiscard]] Piece GrowBeard(const Piece& skin, const Figure& figure, const Description& description);

[[nodiscard]] Piece MakeEyes(const Figure& figure, const Description& description);
/// A see-through film on the eyeballs that stays with the head, and holds the shadow of the lids.
[[nodiscard]] Piece MakeEyeShadows(const Figure& figure, const Piece& skin);
[[nodiscard]] Piece MakeBrowsAndLashes(const Figure& figure, const Description& description);
[[nodiscard]] Piece MakeTeethAndTongue(const Figure& figure);

[[nodiscard]] Piece FitHair(const Figure& figure, const Description& description);
void ShadeHair(Piece& hair);
/// The cards where the hair thins out, to be drawn once more, blended, so that its outline is soft.
[[nodiscard]] Piece WispsOf(const Piece& hair);

} // namespace Bake::People
