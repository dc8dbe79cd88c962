#pragma once

#include "base/NamedEnum.h"
#include "engine/render/Model.h"
#include "engine/scene/Entity.h"

// Small components for setting a scene up.
namespace Helpers
{

/// Keeps its entity facing another, upright.
class SimpleLookAt final : public Engine::Component
{
public:
    enum class UpdateMode
    {
        Update,
        LateUpdate,
        PhysicsStep
    };

    explicit SimpleLookAt(Engine::Entity& lookAtTarget, UpdateMode updateMode = UpdateMode::Update)
        : _lookAtTarget(lookAtTarget), _updateMode(updateMode)
    {
    }

    void OnUpdate() override { UpdateRotation(UpdateMode::Update); }
    void OnLateUpdate() override { UpdateRotation(UpdateMode::LateUpdate); }
    void OnPhysicsStep() override { UpdateRotation(UpdateMode::PhysicsStep); }

private:
    void UpdateRotation(UpdateMode moment) const;

    Engine::Handle<Engine::Entity> _lookAtTarget;
    UpdateMode _updateMode;
};

/// Takes away an entity that only serves whoever lays the scene out.
class HideOnPlay final : public Engine::Component
{
public:
    bool IsActive = true;
    /// Otherwise the entity is only deactivated.
    bool DestroyOnPlay = false;

    void OnCreate() override;
};

/// Marks a box collider for whoever lays the scene out. It does nothing in the game.
class BoxColliderPainter final : public Engine::Component
{
};

/// Likewise marks a path.
class PathVisualizer final : public Engine::Component
{
};

KESTROW_NAMED_ENUM(Locales, All, nl_NL, en_US, ar_JO)

struct TextureData
{
    [[nodiscard]] std::string LocaleString() const { return Base::NameOf(Locale); }

    std::shared_ptr<const Engine::Image> Texture;
    Locales Locale = Locales::All;
};

/// Gives one material of its entity's mesh the texture for the current language, or else the one for `All`.
/// A material or a texture that is missing or ambiguous is an error, and nothing is swapped.
class LocaleTextureSwapper final : public Engine::Component
{
public:
    /// The material is the one whose name contains `sourceMaterial`.
    LocaleTextureSwapper(std::string sourceMaterial, std::vector<TextureData> textureData)
        : _sourceMaterial(std::move(sourceMaterial)), _textureData(std::move(textureData))
    {
    }

    void OnStart() override;

private:
    [[nodiscard]] const TextureData* FindTexture(std::string_view locale) const;

    std::string _sourceMaterial;
    std::vector<TextureData> _textureData;
};

} // namespace Helpers
