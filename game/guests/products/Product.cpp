/*
 * Registers each product with the shop's manager when its component is created and takes it out
 * again on destruction; order products also wait on a second list.
 */
#include "game/guests/products/Product.h"

#include "backend/TrainerBackend.h"
#include "game/guests/products/ProductManager.h"
#include "game/player/objects/InteractObject.h"

namespace Products
{

void Product::OnCreate()
{
    _category = Zel::Trainer::Backend::TrainerBackend::GetCategory(_productItem);
    _manager = GetWorld().Single<ProductManager>();
    if (_manager)
        _manager->Products().AddProduct(*this);
}

void Product::OnDestroy()
{
    if (_manager)
        _manager->Products().RemoveProduct(*this);
}

void ProductDynamic::OnCreate()
{
    // Runs first because it finds `_manager`, which the check below reads.
    Product::OnCreate();
    if (!_manager || _interactionType != ProductInteractionType::Order || !_iObject)
        return;
    _manager->OrderListAddProduct(*this);
    _iObject->ToggleInteractable(false);
}

void ProductDynamic::OnDestroy()
{
    Product::OnDestroy();
    if (_manager)
        _manager->OrderListRemoveProduct(*this);
}

} // namespace Products
