#pragma once

#include "tools/bake/people/Piece.h"

// Textures are painted on the body, where a stripe is level and a beard is on the chin. Colours here are sRGB.
namespace Bake::People
{

/// What is known of the surface under one pixel of its texture.
struct Texel
{
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 sourceUv{0};
    float openness = 1;
    int part = 0;
};

/// Paints the pixels that the piece uses. Their colours bleed into the rest, so that nothing else of a source remains.
[[nodiscard]] Engine::Pixels Paint(const Piece& piece, int size, const std::function<Vec4(const Texel&)>& brush);

/// Lays the patches of a piece's texture out anew, each magnified as `magnification` says for one of its vertices.
void Repack(Piece& piece, const std::function<float(const Vertex&)>& magnification);

/// `path` is in the checkout.
[[nodiscard]] Engine::Pixels LoadPicture(const std::string& path);
/// Interpolates with a cubic, which stays crisp when magnified.
[[nodiscard]] Vec4 Sample(const Engine::Pixels& picture, Vec2 uv);
/// The mean colour of a picture over a piece's surface, weighted by area and alpha.
[[nodiscard]] Vec3 MeanColour(const Engine::Pixels& picture, const Piece& piece);
[[nodiscard]] float Brightness(Vec3 colour);

/// Smooth noise from -1 to 1, with bumps one unit apart.
[[nodiscard]] float Noise(Vec3 point);
/// Eases from 0 at `from` to 1 at `to`, which may be the smaller.
[[nodiscard]] float Ramp(float from, float to, float value);

/// A material that shows `picture`, stored with its alpha only if `look` has a use for that.
[[nodiscard]] std::shared_ptr<const Engine::Material> Textured(Engine::Material look, const Engine::Pixels& picture);

/// Works out how much of its surroundings each vertex sees, past all the pieces.
void MeasureOpenness(const std::vector<Piece*>& pieces, const std::vector<const Piece*>& blockers);
/// Marks the vertices whose backs someone standing by could see past the blockers, and their neighbours, which a bend
/// of the cloth may bare. The piece stands upright with its feet at the origin.
void FindWhatShowsFromBehind(Piece& piece, const std::vector<const Piece*>& blockers);

} // namespace Bake::People
