#pragma once

#include "game/guests/Vocabulary.h"

namespace Products
{
class Product;
class ProductManager;
class ProductZone;
} // namespace Products

namespace Guest
{

/// The products that a guest means to browse: a few from each department but the one it came for, in an order that
/// leads from one department to a near one.
class WanderList
{
public:
    WanderList(Engine::Component& guest, Products::ProductManager& shop, Category avoided);

    std::vector<Handle<Products::Product>> products;

    /// Appends one department a frame. Does nothing while an earlier fill runs.
    void Fill(int departments);

private:
    Base::Routine FillRoutine(int departments);
    [[nodiscard]] const Products::ProductZone* TakeNextZone(Vec3 trackPoint);
    void AddProductsOf(Category category);

    Engine::Component& _guest;
    Handle<Products::ProductManager> _shop;
    Category _avoided;
    std::vector<Handle<Products::ProductZone>> _availableProductZones;
    std::vector<Target> _visitedTargets;
    Engine::RoutineId _fill{};
};

} // namespace Guest
