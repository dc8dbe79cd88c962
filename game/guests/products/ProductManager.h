#pragma once

#include "engine/scene/World.h"
#include "game/guests/products/ProductCollection.h"
#include "game/guests/products/TaskManager.h"

namespace Products
{

/// Something to clean up. Its template adds a `BaseObjectSelectable` and the tag "CleanTask".
struct CleanObject
{
    std::string name;
    Engine::Template build;
    Engine::Quat rotation{1, 0, 0, 0};
};

/// The shop's products, departments and side tasks. Find it with `World::Single`.
class ProductManager final : public Engine::Component
{
public:
    std::vector<Engine::Handle<ProductZone>> ProductZones;
    /// Where something to clean up may still be put.
    std::vector<Engine::Handle<Engine::Entity>> CleanPoints;
    std::vector<CleanObject> CleanObjects;
    bool randomRotation = false;
    bool usesPrefabRotation = true;

    [[nodiscard]] ProductCollection& Products() { return _products; }
    /// Null until the lesson's tasks are loaded, and always in the tutorial.
    [[nodiscard]] ::Products::TaskManager* TaskManager() const { return _taskManager.get(); }

    /// A random one of that kind, or null.
    [[nodiscard]] Product* GetProduct(Target target) const;
    [[nodiscard]] ProductList GetProductsInView(Category category, const Engine::Entity& sender, float angle,
                                                float sqrDistance) const;
    [[nodiscard]] ProductList GetProductsInView(Target target, const Engine::Entity& sender, float angle,
                                                float sqrDistance) const;
    // These three answer every match, for the caller to draw from.
    [[nodiscard]] ProductList GetRandomProductsInView(const Engine::Entity& sender, float angle,
                                                      float sqrDistance) const;
    [[nodiscard]] ProductList GetRandomProductsInView(Engine::Vec3 trackPoint, Engine::Vec3 worldDirection, float angle,
                                                      float sqrDistance) const;
    [[nodiscard]] ProductList GetRandomProductsRange(const Engine::Entity& sender, float sqrDistance) const;

    /// The order products that have no task yet.
    [[nodiscard]] const std::vector<ProductDynamic*>& OrderList() const { return _orderList; }
    void OrderListAddProduct(ProductDynamic& product);
    void OrderListRemoveProduct(ProductDynamic& product);

    // Each gives a task its object, and calls back when the trainee activates that. With none left it only warns.
    void RandomlyActivateOrderObject(std::function<void()> onActivateCallback);
    void RandomlyPlaceCleanObject(std::function<void()> onActivateCallback);

    void OnStart() override;
    void OnDestroy() override;

private:
    Base::Routine LoadTasks();

    ProductCollection _products;
    std::unique_ptr<::Products::TaskManager> _taskManager;
    std::vector<ProductDynamic*> _orderList;
    std::vector<Engine::Handle<Engine::Entity>> _cleanProductsHolder;
};

} // namespace Products
