/*
 * Narrows lists of product pointers by kind, category, distance and heading. A collection holds
 * its pointers without owning the products, so a product has to be removed before it dies. The
 * filters take their list by value and hand on what is left, so they can be chained without
 * touching the collection.
 */
#include "game/guests/products/ProductCollection.h"

#include "stage/helpers/CustomMath.h"

#include <algorithm>
#include <cmath>

namespace Products
{
namespace
{

template <typename Predicate>
ProductList Where(ProductList products, const Predicate& isKept)
{
    std::erase_if(products, [&](const Product* product) { return !isKept(*product); });
    return products;
}

} // namespace

void ProductCollection::AddProduct(Product& product)
{
    // Compares addresses, so two objects of the same kind both get in.
    if (std::ranges::find(_all, &product) == _all.end())
        _all.push_back(&product);
}

void ProductCollection::RemoveProduct(const Product& product)
{
    std::erase(_all, &product);
}

ProductList ProductCollection::GetProductsViaTarget(Target target) const
{
    return Where(_all, [target](const Product& product) { return product.ProductItem() == target; });
}

ProductList ProductCollection::GetProductsViaCategory(Category category) const
{
    return Where(_all, [category](const Product& product) { return product.Category() == category; });
}

std::vector<Target> ProductCollection::GetTargetsInCategory(Category category) const
{
    std::vector<Target> kinds;
    for (const Product* product : GetProductsViaCategory(category))
        if (std::ranges::count(kinds, product->ProductItem()) == 0)
            kinds.push_back(product->ProductItem());
    return kinds;
}

ProductList GetProductsInRangeView(ProductList collection, Engine::Vec3 origin, Engine::Vec3 direction, float viewAngle,
                                   float sqrRange)
{
    const auto isInView = [&](const Product& product) {
        const float offAxis =
            StageFramework::CustomMath::GetTopAngleBetweenTwoPointsRelative(origin, direction, product.Position());
        // Half to either side: an opening of 90 degrees keeps headings up to 45 off `direction`,
        // the edge included.
        return std::abs(offAxis) <= viewAngle / 2;
    };
    return Where(GetProductsInRange(std::move(collection), origin, sqrRange), isInView);
}

ProductList GetProductsInRange(ProductList collection, Engine::Vec3 origin, float sqrRange)
{
    const auto isInRange = [&](const Product& product) {
        const Engine::Vec3 way = product.Position() - origin;
        // Both sides are squared, so a range of 3 m is passed as 9. Height counts here, unlike in
        // the view angle.
        return glm::dot(way, way) <= sqrRange;
    };
    return Where(std::move(collection), isInRange);
}

} // namespace Products
