/*
 * Holds three small scene components: one turns its entity to a target at a chosen moment of the
 * update, one destroys or hides its entity on creation, and one gives a mesh the texture for the
 * current locale. This last one needs exactly one material whose name contains the source text,
 * and falls back on the texture for all locales before it gives up.
 */
#include "app/developer/SceneHelpers.h"

#include "base/Errors.h"
#include "engine/render/MeshRenderer.h"
#include "stage/TrainingGlobals.h"

#include <fmt/format.h>

namespace Helpers
{

void SimpleLookAt::UpdateRotation(UpdateMode moment) const
{
    if (moment == _updateMode && _lookAtTarget)
        GetEntity().LookAt(_lookAtTarget->Position());
}

void HideOnPlay::OnCreate()
{
    if (IsActive)
        DestroyOnPlay ? GetEntity().Destroy() : GetEntity().SetActive(false);
}

void LocaleTextureSwapper::OnStart()
{
    auto& renderer = GetEntity().Get<Engine::MeshRenderer>();
    // Surfaces that share a material count once.
    std::map<const Engine::Material*, std::size_t> matches;
    // Each match keeps its first surface, which EditMaterial needs below. Without a mesh the loop
    // does not run, and the check that follows throws with a count of 0.
    for (std::size_t i = 0; renderer.GetMesh() && i < renderer.GetMesh()->surfaces.size(); ++i)
        if (const auto& material = renderer.MaterialOf(renderer.GetMesh()->surfaces[i]);
            material.name.find(_sourceMaterial) != std::string::npos)
            matches.emplace(&material, i);
    if (matches.size() != 1)
        throw Base::InvalidOperationError(fmt::format("[LocaleTextureSwapper] {} has {} materials named like \"{}\".",
                                                      GetEntity().Name(), matches.size(), _sourceMaterial));

    const std::string_view locale = GetWorld().Get<StageFramework::TrainingGlobals>().CurrentLocale.Locale;
    const TextureData* chosen = FindTexture(locale);
    if (!chosen)
        chosen = FindTexture(Base::NameOf(Locales::All));
    if (!chosen)
        throw Base::MissingItemError(
            fmt::format("[LocaleTextureSwapper] {} has no texture for \"{}\".", GetEntity().Name(), locale));
    renderer.EditMaterial(matches.begin()->second).albedo = chosen->Texture;
}

const TextureData* LocaleTextureSwapper::FindTexture(std::string_view locale) const
{
    // The search below would silently take the first of several, so duplicates are ruled out
    // before it.
    if (std::ranges::count(_textureData, locale, &TextureData::LocaleString) > 1)
        throw Base::InvalidOperationError(
            fmt::format("[LocaleTextureSwapper] {} has several textures for \"{}\".", GetEntity().Name(), locale));
    const auto found = std::ranges::find(_textureData, locale, &TextureData::LocaleString);
    return found == _textureData.end() ? nullptr : &*found;
}

} // namespace Helpers
