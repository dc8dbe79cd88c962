/*
 * Fills the shelves by turning each `stock` note into rows of copied products. For a note,
 * `Stocker` measures the product, works out how many fit, adds a marker, and puts a copy of each
 * item into a batch: a run of neighbouring nodes, one for each level of detail. Built models are
 * kept for reuse, and batches are shared by rows that stand near each other under the same parent.
 * The parts end up in world space, sorted by level.
 */
#include "tools/bake/places/Stock.h"

#include "engine/render/PlaceModel.h"
#include "tools/bake/kit/Noise.h"
#include "tools/bake/places/Layout.h"

#include <fmt/core.h>

namespace Bake::Places
{
namespace
{

using namespace Kit;

constexpr size_t kLevels = std::size(kStockLevels);
/// Rows this close together share a mesh, and so change their level of detail together.
constexpr float kBatchMetres = 1.3f;
/// Hands never line things up exactly.
constexpr float kUntidyDegrees = 5;

using Levels = std::array<std::vector<Part>, kLevels>;

// Each corner is moved before it is measured, so the bounds fit a product that is laid down or
// tilted by its pose.
Bounds BoundsOfParts(const std::vector<Part>& parts, const mat4& placement)
{
    Bounds bounds;
    for (const Part& part : parts)
        for (const Triangle& triangle : part.mesh)
            for (const Corner& corner : triangle)
                bounds.Add(placement * vec4(corner.position, 1));
    return bounds;
}

std::vector<Part> Flattened(Assembly assembly)
{
    for (Part& part : assembly.parts)
        Transform(part.mesh, assembly.nodes[part.node].world);
    return std::move(assembly.parts);
}

class Stocker
{
public:
    Stocker(Assembly& place, const Catalogue& catalogue, const Workshop& fittings)
        : _place(place), _catalogue(catalogue), _fittings(fittings)
    {
    }

    Stock stock;

    void Fill(const Note& note)
    {
        const Arguments& a = note.arguments;
        const ProductEntry& entry = _catalogue.Find(a[0].Text());
        const mat4 row = _place.WorldOf(note);
        const mat4 pose = Placement(vec3(0), a.Get("pose").Vec3());
        // The finest model in the first colour sets the size for all colours and levels. Items
        // stacked on each other touch, as the pitch has no gap in height.
        const Bounds bounds = BoundsOfParts(ModelOf(entry, 0)[0], pose);
        const vec3 size = bounds.Size(), pitch = size + vec3(a.Number("gap", 0.03f), 0, 0.02f);

        const float width = a.Number("width");
        // Without a `count`, as many as fit, but at least one. For a width of 1 m, items of 0.2 m
        // and a gap of 0.03 m, that is floor(1.03 / 0.23) = 4.
        const int across = a.Get("count", std::max(std::floor((width + pitch.x - size.x) / pitch.x), 1.0f)).Whole();
        const int deep = a.Get("deep", 1.0f).Whole(), high = a.Get("high", 1.0f).Whole();
        // Spreads the items without leaving the width. The 4 above stand min(0.8 / 3, 1 / 4) =
        // 0.25 m apart; a `count` of 6 would give 0.16 m, and they would overlap.
        const float step = across > 1 ? std::min((width - size.x) / float(across - 1), width / float(across)) : 0;
        const bool hangs = a.Get("hang").IsTrue();
        // The first item's middle, seen from the row's origin: under a hook, against a wall, or at a shelf's edge.
        const vec3 first(-step * float(across - 1) / 2, hangs ? -size.y / 2 : size.y / 2,
                         a.Number("edge") * size.z / 2);
        const vec3 middle = row * vec4(0, first.y, first.z, 1);

        // What is for display gets no marker. An order hangs below its marker rather than the
        // note's node, and as the marker is new, its batch is shared with no other row.
        int parent = note.node;
        if (!a.Get("display").IsTrue())
        {
            const int marker = AddMarker(note, entry, row * Placement({0, first.y, first.z}));
            if (a.Get("order").IsTrue())
            {
                parent = marker;
                _place.nodes[marker].properties.named["box"] = vec3(std::max(width, size.x), size.y, size.z) + 0.2f;
            }
        }
        const int batch = BatchAt(parent, middle);

        const int colours = a.Get("colours", float(entry.colours.size())).Whole();
        for (int i = 0; i < across * deep * high; ++i)
        {
            // Counts along the row first, then in depth, then upwards: with 4 across and 2 deep,
            // item 5 has x = 1, z = 1, y = 0.
            const int x = i % across, z = i / across % deep, y = i / (across * deep);
            // Colours run in equal blocks along the row, and those behind and above repeat them: 2
            // colours over 4 items give 0, 0, 1, 1. With more colours than items, each item gets
            // the next one.
            const int colour = a.Get("from").Whole() + x * std::min(colours, across) / across;
            // The count runs on through all rows, so that they do not all repeat the same turns.
            const float turn = (Hash(++_items) * 2 - 1) * a.Number("untidy", kUntidyDegrees);
            const vec3 at = first + vec3(step, pitch.y, a.Number("edge") < 0 ? -pitch.z : pitch.z) * vec3(x, y, z);
            // Read from the right: the product is posed, brought with its middle to the origin,
            // turned there, and then moved to its spot. Turned before it is centred, it would
            // swing out of line.
            const mat4 placement = row * Placement(at, {0, turn, 0}) * Placement(-bounds.Centre()) * pose;
            // From afar, what stands behind the front row cannot be made out.
            for (size_t level = 0; level < (z > 0 ? kLevels - 1 : kLevels); ++level)
                Put(ModelOf(entry, static_cast<size_t>(colour))[level], placement, batch, level);
        }
        if (a.Has("card"))
            AddCard(entry, row * Placement(a.Get("card").Vec3()), batch);
    }

private:
    int AddMarker(const Note& note, const ProductEntry& entry, const mat4& world)
    {
        Values properties{{"target", entry.target}, {"category", entry.category}};
        if (note.arguments.Get("order").IsTrue())
            properties["order"] = 1.0f;
        return AddNode(_place, entry.AssetName(), note.node, world, std::move(properties), note.where);
    }

    void AddCard(const ProductEntry& entry, const mat4& placement, int batch)
    {
        // The card is built once and goes into each level, so it looks the same from any distance.
        const Values values{{"title", entry.title}, {"price", fmt::format("{:.2f}", entry.price)}};
        const std::vector<Part> card = Flattened(_fittings.Build("PriceCard", {.values = values}));
        for (size_t level = 0; level < kLevels; ++level)
            Put(card, placement, batch, level);
    }

    void Put(const std::vector<Part>& parts, const mat4& placement, int batch, size_t level)
    {
        // Copies the part on purpose, since the built model is used again for the next item.
        for (Part part : parts)
        {
            Transform(part.mesh, placement);
            part.node = batch + static_cast<int>(level);
            // One material for all: glass in a product is drawn as if it were paint.
            part.style.named.erase("opacity");
            stock[level].push_back(std::move(part));
        }
    }

    /// The first of the nodes, one for each level, that hold what is stocked near `position`.
    int BatchAt(int parent, vec3 position)
    {
        // All batches lie at one height, so only the distance over the floor counts, and shelves
        // above each other share a batch.
        position.y = 1.4f;
        for (const int batch : _batches)
            if (_place.nodes[batch].parent == parent &&
                glm::distance(vec3(_place.nodes[batch].world[3]), position) < kBatchMetres)
                return batch;

        // The nodes for the levels must follow each other without a gap, as `Put` finds them by
        // adding the level to the first index. They are seen from 0 to 2.7 m, 2.7 to 5.5 m and 5.5
        // to 1000 m.
        _batches.push_back(static_cast<int>(_place.nodes.size()));
        float from = 0;
        for (const DetailLevel& level : kStockLevels)
        {
            AddNode(_place, "Stock", parent, Placement(position),
                    {{Engine::kDetailFromProperty, from}, {Engine::kDetailToProperty, level.toMetres}});
            from = level.toMetres;
        }
        return _batches.back();
    }

    const Levels& ModelOf(const ProductEntry& entry, size_t colour)
    {
        // A colour beyond the last wraps round to the first. All levels are built the first time a
        // product is asked for in a colour, and later calls find them here.
        const auto [found, isNew] = _models.try_emplace({&entry, colour % entry.colours.size()});
        for (size_t level = 0; isNew && level < kLevels; ++level)
            found->second[level] = Flattened(_catalogue.Build(entry, colour, kStockLevels[level].tolerance));
        return found->second;
    }

    Assembly& _place;
    const Catalogue& _catalogue;
    const Workshop& _fittings;
    std::map<std::pair<const ProductEntry*, size_t>, Levels> _models;
    std::vector<int> _batches;
    int _items = 0;
};

} // namespace

Stock StockShelves(Assembly& place, const Catalogue& catalogue, const Workshop& fittings)
{
    Stocker stocker(place, catalogue, fittings);
    // `Fill` adds nodes but no notes, so the loop stays valid. An error from within is given the
    // place of the note that caused it.
    for (const Note& note : place.notes)
        try
        {
            if (note.command == "stock")
                stocker.Fill(note);
        }
        catch (const Base::Error& error)
        {
            throw ScriptError(note.where, error.what());
        }
    return std::move(stocker.stock);
}

} // namespace Bake::Places
