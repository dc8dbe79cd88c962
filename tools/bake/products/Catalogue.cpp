/*
 * Reads the product scripts once, in the constructor, and sorts their `product` and `extra` lines
 * into two lists. Later calls only look entries up or build a model from one, scaled from
 * centimetres to metres and thinned to a tolerance.
 */
#include "tools/bake/products/Catalogue.h"

#include "tools/bake/kit/Exporter.h"

namespace Bake
{
namespace
{

/// Products are described in centimetres.
constexpr float kMetresToTheUnit = 0.01f;

} // namespace

std::vector<std::string> Catalogue::Sources()
{
    // Wider than what the constructor reads, because a change to the modelling code changes the
    // models too.
    return {"assets/brand.shape", "assets/products", "tools/bake/kit", "tools/bake/products", "build/packages/icons"};
}

Catalogue::Catalogue() : _workshop({"product", "extra"})
{
    _workshop.ReadSources({"assets/brand.shape", "assets/products"});
    for (const Kit::Note& note : _workshop.Notes())
    {
        const Kit::Arguments& a = note.arguments;
        // Build takes a remainder by the number of colours, so an entry without any must not get
        // in.
        if (a.plain.size() < 2 || !_workshop.Has(a[0].Text()))
            throw Kit::ScriptError(note.where, "expected the name of a shape, and one or more colours");
        std::vector<ProductEntry>& list = note.command == "product" ? _entries : _extras;
        // Without `held`, guests take away the same shape that stands on the shelf.
        list.push_back({a[0].Text(), a.Text("category"), a.Text("title"), a.Number("price"),
                        std::vector<Kit::Value>(a.plain.begin() + 1, a.plain.end()), a.Text("asset"),
                        a.Text("held", a[0].Text())});
    }
}

const ProductEntry& Catalogue::Find(const std::string& target) const
{
    for (const ProductEntry& entry : _entries)
        if (entry.target == target)
            return entry;
    throw Base::MissingItemError("there is no product '" + target + "'");
}

Kit::Assembly Catalogue::Build(const ProductEntry& entry, size_t colour, float tolerance) const
{
    // With three colours, a `colour` of 4 picks the second, as 4 % 3 is 1.
    const Kit::Values values{{"scale", kMetresToTheUnit}, {"colour", entry.colours[colour % entry.colours.size()]}};
    Kit::Assembly product = _workshop.Build(entry.target, {.tolerance = tolerance, .values = values});
    Kit::Coarsen(product.parts, tolerance);
    return product;
}

} // namespace Bake
