#pragma once

#include "engine/scene/Entity.h"
#include "model/Enums.h"

namespace ObjectInteraction
{
class BaseObjectSelectable;
}

namespace Products
{

using Zel::Trainer::Backend::Category;
using Zel::Trainer::Backend::Target;

class ProductManager;

/// One product on display. It is in the shop's index for as long as it exists.
class Product : public Engine::Component
{
public:
    explicit Product(Target productItem) : _productItem(productItem) {}

    [[nodiscard]] Target ProductItem() const { return _productItem; }
    [[nodiscard]] Products::Category Category() const { return _category; }
    [[nodiscard]] Engine::Vec3 Position() const { return GetEntity().Position(); }

    /// Of the same kind. Compare pointers to ask for the same object.
    [[nodiscard]] bool operator==(const Product& other) const { return _productItem == other._productItem; }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    Engine::Handle<ProductManager> _manager;

private:
    Target _productItem;
    Products::Category _category{};
};

/// A product that the trainee can handle. An order product cannot be selected until it is given a task.
class ProductDynamic final : public Product
{
public:
    enum class ProductInteractionType
    {
        Default,
        Order
    };

    ProductDynamic(Target productItem, ProductInteractionType type,
                   Engine::Handle<ObjectInteraction::BaseObjectSelectable> interactionObject)
        : Product(productItem), _interactionType(type), _iObject(std::move(interactionObject))
    {
    }

    [[nodiscard]] ObjectInteraction::BaseObjectSelectable* InteractionObject() const { return _iObject; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    ProductInteractionType _interactionType;
    Engine::Handle<ObjectInteraction::BaseObjectSelectable> _iObject;
};

/// A department, at the place of its entity.
class ProductZone final : public Engine::Component
{
public:
    explicit ProductZone(Products::Category category) : _category(category) {}

    [[nodiscard]] Products::Category Category() const { return _category; }
    [[nodiscard]] Engine::Entity& Point() const { return GetEntity(); }

private:
    Products::Category _category;
};

} // namespace Products
