#pragma once

#include "game/guests/products/Product.h"

namespace Products
{

using ProductList = std::vector<Product*>;

/// The shop's products. Every answer is in the order in which they were added, and empty when nothing fits.
class ProductCollection
{
public:
    /// Adding an object twice changes nothing.
    void AddProduct(Product& product);
    void RemoveProduct(const Product& product);

    [[nodiscard]] const ProductList& AllProducts() const { return _all; }
    [[nodiscard]] ProductList GetProductsViaTarget(Target target) const;
    [[nodiscard]] ProductList GetProductsViaCategory(Category category) const;
    [[nodiscard]] std::vector<Target> GetTargetsInCategory(Category category) const;

private:
    ProductList _all;
};

/// Those within range whose heading is within a cone. `viewAngle` is the cone's whole opening, seen from above.
[[nodiscard]] ProductList GetProductsInRangeView(ProductList collection, Engine::Vec3 origin, Engine::Vec3 direction,
                                                 float viewAngle, float sqrRange);
[[nodiscard]] ProductList GetProductsInRange(ProductList collection, Engine::Vec3 origin, float sqrRange);

} // namespace Products
