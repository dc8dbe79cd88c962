#pragma once

#include "tools/bake/kit/Workshop.h"

namespace Bake
{

/// How far, in metres, a product's facets may stray: in a hand, and on shelves ever further away.
inline constexpr float kHeldTolerance = 0.0005f;
/// At 2 mm the nearest stock had a third more triangles and looked no different on the shelves.
inline constexpr std::array kShelfTolerances = {0.003f, 0.007f, 0.022f};

/// One `product` or `extra` line of assets/products. The shape of the same name is its model.
struct ProductEntry
{
    std::string target;
    std::string category;
    std::string title;
    float price = 0;
    std::vector<Kit::Value> colours;
    std::string asset; ///< What the game calls an extra.
    std::string held;  ///< The shape that a guest takes away, which may be a packed one.

    /// As the game asks for it: "Product-Camping-Zaklamp".
    [[nodiscard]] std::string AssetName() const { return "Product-" + category + "-" + target; }
};

/// All that the shop sells. Any thread may use it.
class Catalogue
{
public:
    /// What it is read from, and made with.
    [[nodiscard]] static std::vector<std::string> Sources();

    Catalogue();

    [[nodiscard]] const std::vector<ProductEntry>& Entries() const { return _entries; }
    /// What is modelled beside the products: litter and the carrier bag.
    [[nodiscard]] const std::vector<ProductEntry>& Extras() const { return _extras; }
    /// Throws `Base::MissingItemError` for what is not sold.
    [[nodiscard]] const ProductEntry& Find(const std::string& target) const;

    /// A product in one of its colours, counted round and round. A coarse `tolerance` leaves out its small parts.
    [[nodiscard]] Kit::Assembly Build(const ProductEntry& entry, size_t colour, float tolerance) const;

    [[nodiscard]] const Kit::Workshop& Shapes() const { return _workshop; }

private:
    Kit::Workshop _workshop;
    std::vector<ProductEntry> _entries;
    std::vector<ProductEntry> _extras;
};

} // namespace Bake
