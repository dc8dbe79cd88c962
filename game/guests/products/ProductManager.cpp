/*
 * Answers which products stand where and hands objects to the lesson's side tasks. Products sign
 * in through `Products` and `OrderListAddProduct`, and the view queries pass lists from the
 * collection through its range and angle filters. Once a lesson is known, `LoadTasks` builds the
 * task manager, whose constructor calls straight back into the two `Randomly...` methods, which
 * draw on `_orderList` and `CleanPoints`.
 */
#include "game/guests/products/ProductManager.h"

#include "backend/TrainerBackend.h"
#include "game/guests/Services.h"
#include "game/player/objects/InteractObject.h"
#include "stage/TrainingGlobals.h"

#include <algorithm>

namespace Products
{

using Engine::Entity;

void ProductManager::OnStart()
{
    if (!Guest::IsTutorialRunning(GetWorld()))
        StartRoutine(LoadTasks());
}

Base::Routine ProductManager::LoadTasks()
{
    // Waits one frame at least, even if the lesson is already known, then looks again each frame.
    do
        co_await Base::NextFrame();
    while (!Guest::CurrentLessonId(GetWorld()));

    const auto& backend = *GetWorld().Get<StageFramework::TrainingGlobals>().TrainerBackend;
    const auto tasks = backend.GetTaskData(Guest::CurrentLessonId(GetWorld()).value());
    // Order products, `CleanPoints` and `CleanObjects` have to be in place by now, since the
    // constructor hands them out at once. `TaskManager()` still answers null while it runs.
    _taskManager = std::make_unique<::Products::TaskManager>(*this, tasks);
}

void ProductManager::OnDestroy()
{
    // A handle may have nothing behind it any more, hence the test before each object is
    // destroyed.
    for (; !_cleanProductsHolder.empty(); _cleanProductsHolder.pop_back())
        if (Entity* object = _cleanProductsHolder.back())
            object->Destroy();
}

Product* ProductManager::GetProduct(Target target) const
{
    const ProductList products = _products.GetProductsViaTarget(target);
    return products.empty() ? nullptr : Guest::DrawFrom(products, GetRandom());
}

ProductList ProductManager::GetProductsInView(Category category, const Entity& sender, float angle,
                                              float sqrDistance) const
{
    return GetProductsInRangeView(_products.GetProductsViaCategory(category), sender.Position(), sender.Forward(),
                                  angle, sqrDistance);
}

ProductList ProductManager::GetProductsInView(Target target, const Entity& sender, float angle, float sqrDistance) const
{
    return GetProductsInRangeView(_products.GetProductsViaTarget(target), sender.Position(), sender.Forward(), angle,
                                  sqrDistance);
}

ProductList ProductManager::GetRandomProductsInView(const Entity& sender, float angle, float sqrDistance) const
{
    return GetRandomProductsInView(sender.Position(), sender.Forward(), angle, sqrDistance);
}

ProductList ProductManager::GetRandomProductsInView(Engine::Vec3 trackPoint, Engine::Vec3 worldDirection, float angle,
                                                    float sqrDistance) const
{
    return GetProductsInRangeView(_products.AllProducts(), trackPoint, worldDirection, angle, sqrDistance);
}

ProductList ProductManager::GetRandomProductsRange(const Entity& sender, float sqrDistance) const
{
    return GetProductsInRange(_products.AllProducts(), sender.Position(), sqrDistance);
}

void ProductManager::OrderListAddProduct(ProductDynamic& product)
{
    if (std::ranges::count(_orderList, &product) == 0)
        _orderList.push_back(&product);
}

void ProductManager::OrderListRemoveProduct(ProductDynamic& product)
{
    std::erase(_orderList, &product);
}

void ProductManager::RandomlyActivateOrderObject(std::function<void()> onActivateCallback)
{
    if (_orderList.empty())
    {
        GetLog().Warning("No Order Objects assigned or available!");
        return;
    }
    // Taking the product off the list keeps a second task from getting it. The dereference needs a
    // listed product to have an interaction object; `ProductDynamic::OnCreate` lists none without
    // one.
    auto& object = *Guest::TakeFrom(_orderList, GetRandom())->InteractionObject();
    // Listening starts before the object can be selected, so no activation is missed.
    Listen(object.selectEvents.OnActivated, std::move(onActivateCallback));
    object.ToggleInteractable(true);
}

void ProductManager::RandomlyPlaceCleanObject(std::function<void()> onActivateCallback)
{
    if (CleanPoints.empty() || CleanObjects.empty())
    {
        GetLog().Warning(CleanPoints.empty() ? "No CleanPoints assigned or available!" : "No CleanObjects assigned.");
        return;
    }
    // A point serves once, while a kind is only drawn below and may turn up at several points.
    const Entity& point = *Guest::TakeFrom(CleanPoints, GetRandom());
    Engine::Quat rotation = point.Rotation();
    if (randomRotation)
        rotation = Engine::AxisAngle(Engine::kUp, static_cast<float>(GetRandom().Integer(-360, 360)));
    const CleanObject& kind = Guest::DrawFrom(CleanObjects, GetRandom());
    // In this order the kind's own rotation applies first, and the point's or the random turn on
    // top of it.
    if (usesPrefabRotation)
        rotation = rotation * kind.rotation;

    Entity& object = GetWorld().Spawn(kind.name, kind.build, nullptr, {point.Position(), rotation});
    _cleanProductsHolder.emplace_back(object);
    Listen(object.Get<ObjectInteraction::BaseObjectSelectable>().selectEvents.OnActivated,
           std::move(onActivateCallback));
}

} // namespace Products
