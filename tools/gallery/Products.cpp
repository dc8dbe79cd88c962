/*
 * Photographs the catalogue's products in three ways: labelled close-ups, the coarser shelf levels
 * side by side, and a shuffled nameless series with its key in a text file. Portrait takes the
 * pictures for all three: it places one thing, frames it by its bounds and clears it away again.
 * The three share one catalogue and one background colour, while each sets the window size for its
 * own tiles.
 */
#include "base/Errors.h"
#include "engine/render/PlaceModel.h"
#include "tools/bake/kit/Canvas.h"
#include "tools/bake/kit/Exporter.h"
#include "tools/bake/kit/Noise.h"
#include "tools/bake/products/Catalogue.h"
#include "tools/gallery/Subjects.h"

#include <fmt/core.h>

#include <algorithm>

namespace Gallery
{
namespace
{

using namespace Bake;
using Engine::Pixels;
using Engine::Vec3;

constexpr float kFieldOfView = 24;
constexpr int kTile = 400;
constexpr int kBlindTile = 800;
constexpr int kColumns = 5;
constexpr size_t kTilesToASheet = 15;

/// Fills a square picture with the thing, seen a little from above and from the side.
Pixels Portrait(Studio& studio, const Kit::Assembly& thing)
{
    Kit::Bounds bounds;
    for (const Kit::Part& part : thing.parts)
        bounds.Add(part.mesh);
    const Vec3 size = bounds.Size();
    // Things clearly taller than wide are seen from lower down, at 10 degrees, and the others at
    // 22 so that the top shows.
    const float pitch = size.y > size.x * 1.1f ? 10 : 22;
    const Vec3 back =
        Engine::AxisAngle(Engine::kUp, -22) * Engine::AxisAngle(Engine::kRight, pitch) * -Engine::kForward;
    // 0.52 is half the diagonal with a little to spare; a diagonal of 1 m gives 0.52 / sin 12° =
    // 2.5 m.
    const float distance = glm::length(size) * 0.52f / std::sin(kFieldOfView / 2 * Engine::kRadiansPerDegree);
    studio.GetCamera().lens = {.nearest = distance / 4, .farthest = distance * 2};
    studio.Aim(bounds.Centre() + back * distance, bounds.Centre(), kFieldOfView);

    Engine::Entity& root = studio.GetWorld().Create("Product");
    Engine::PlaceModel(Kit::ToModel(thing), root);
    Pixels picture = studio.GetWindow().Grab();
    // Cleared away with a step of the world, so that the next portrait has the studio to itself.
    root.Destroy();
    studio.GetWorld().Step();
    return picture;
}

Pixels Labelled(Pixels picture, const std::string& name, const Kit::Assembly& thing)
{
    size_t triangles = 0;
    for (const Kit::Part& part : thing.parts)
        triangles += part.mesh.size();
    Kit::Canvas canvas(picture.width, picture.height);
    canvas.Text(fmt::format("{} ({})", name, triangles), {8, 14}, {.size = 15, .align = 0}, {Vec3(0), Vec3(0)});
    const Pixels ink = canvas.Finish();
    // i | 3 is the index of the same pixel's alpha, such as 7 for 5. Full ink gives black, no ink
    // leaves the colour, and the picture's own alpha is skipped.
    for (size_t i = 0; i < picture.rgba.size(); ++i)
        if (i % 4 != 3)
            picture.rgba[i] = static_cast<uint8_t>(picture.rgba[i] * (255 - ink.rgba[i | 3]) / 255);
    return picture;
}

void SaveSheets(Studio& studio, const std::string& name, const std::vector<Pixels>& tiles, size_t each, int columns)
{
    // Sheets are numbered from 1 and the last may be short: 32 tiles at 15 each make 15, 15 and 2.
    for (size_t first = 0; first < tiles.size(); first += each)
        studio.SaveSheet(fmt::format("{}-{}", name, first / each + 1),
                         {tiles.begin() + long(first), tiles.begin() + long(std::min(first + each, tiles.size()))},
                         columns);
}

/// Close up, with its count of triangles.
void ShowLabelled(Studio& studio, const Catalogue& catalogue)
{
    studio.GetWindow().Resize(kTile, kTile);
    std::vector<Pixels> tiles;
    for (const auto* entries : {&catalogue.Entries(), &catalogue.Extras()})
        for (const ProductEntry& entry : *entries)
        {
            const Kit::Assembly thing = catalogue.Build(entry, 0, kHeldTolerance);
            tiles.push_back(Labelled(Portrait(studio, thing), entry.target, thing));
        }
    SaveSheets(studio, "products", tiles, kTilesToASheet, kColumns);
}

/// As coarse as on shelves that are near, further off and far away, each in another colour.
void ShowLevels(Studio& studio, const Catalogue& catalogue)
{
    studio.GetWindow().Resize(kTile / 2, kTile / 2);
    std::vector<Pixels> tiles;
    for (const ProductEntry& entry : catalogue.Entries())
        for (size_t level = 0; level < kShelfTolerances.size(); ++level)
        {
            // Level 0 is the one built at the held tolerance, so the shelf levels start at 1.
            const Kit::Assembly thing = catalogue.Build(entry, level + 1, kShelfTolerances[level]);
            tiles.push_back(Labelled(Portrait(studio, thing), level == 0 ? entry.target : "", thing));
        }
    SaveSheets(studio, "products-levels", tiles, 54, 9);
}

/// Shuffled and nameless, for asking a stranger what each is.
void ShowBlind(Studio& studio, const Catalogue& catalogue)
{
    studio.GetWindow().Resize(kBlindTile, kBlindTile);
    std::vector<ProductEntry> entries = catalogue.Entries();
    // Swaps each entry, from the last down, with one at or before it. Hash must give at least 0
    // and less than 1 to stay in range: for i = 10 a hash of 0.37 picks index 3.
    for (size_t i = entries.size(); i > 1; --i)
        std::swap(entries[i - 1], entries[static_cast<size_t>(Kit::Hash(int(i)) * float(i))]);
    std::string key;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const Pixels picture = Portrait(studio, catalogue.Build(entries[i], 0, kHeldTolerance));
        studio.SaveSheet(fmt::format("blind/{:02}", i + 1), {picture}, 1);
        // The number is that of the picture file, which ties each line of the key to its picture.
        key += fmt::format("{:02}\t{}\t{}\n", i + 1, entries[i].target, entries[i].title);
    }
    studio.SaveText("blind-key.txt", key);
}

} // namespace

void ShowProducts(Studio& studio)
{
    const Catalogue catalogue;
    studio.GetCamera().background = Engine::Color::Hex(0xd9d6cf);
    ShowLabelled(studio, catalogue);
    ShowLevels(studio, catalogue);
    ShowBlind(studio, catalogue);
}

} // namespace Gallery
