/*
 * Turns a `Look` into a Qt model with its material, shaders and textures. `SetLook` compares the
 * look with what the model was built for: a change of shader features, images or feed goes through
 * `Build`, and the rest is written as plain properties. It must come before `SetLight` and
 * `SetPlace`, which write to the model it makes, and both are due again after a rebuild, since a
 * new model knows neither light nor place. Visibility alone is carried over, in `_visible`.
 */
#include "view/scene/Piece.h"

#include "view/scene/Space.h"

#include <QQuickItem>

namespace View
{
namespace
{

using Engine::AlphaMode;
using Engine::Shading;

// Qt adds the bias to the distance it sorts by, so a negative one counts as nearer: drawn earlier
// among solid things, later among blended ones.
constexpr float kOnTopSortBias = -1000;
constexpr float kSharpestShine = 700;
/// How far round a form the key light reaches. Red goes deepest into skin.
constexpr QVector3D kPlainWrap(0.2f, 0.2f, 0.2f);
constexpr QVector3D kSkinWrap(0.62f, 0.4f, 0.34f);

/// Solid things are drawn nearest first, by their middles. Floors, ceilings and whole streets hide little wherever
/// their middles lie, so they go last, which spares the pixels that other things cover.
float SortBiasOf(const Bounds& bounds)
{
    constexpr float kLevelShare = 0.1f, kBackdropMetres = 15;
    const Engine::Vec3 half = bounds.halfSize;
    // A floor with half sizes (5, 0.05, 5) is flat, as 0.05 < 0.5, and is sorted about 7 metres
    // further off. A crate of (0.5, 0.5, 0.5) gets no bias. The sizes are the geometry's own,
    // before any scale of its place.
    const bool hidesLittle =
        half.y < kLevelShare * std::min(half.x, half.z) || std::max(half.x, half.z) > kBackdropMetres;
    return hidesLittle ? glm::length(half) : 0;
}

QStringList FeaturesOf(const Look& look, bool instanced, bool coloured)
{
    const Engine::Material& material = look.material;
    const bool fed = look.feed != nullptr;
    const bool glows = material.glow.r > 0 || material.glow.g > 0 || material.glow.b > 0;
    const bool baked = !fed && material.shading == Shading::Baked;
    const bool lit = !fed && material.shading == Shading::Lit;
    // These names must match the `#if` lines of the shaders. Their fixed order lets `SetLook`
    // compare lists directly, and gives equal sets the same shader file. A feed overrides the
    // material's shading, light map and cutout.
    const std::pair<const char*, bool> all[] = {
        {"FEED", fed},
        {"INSTANCED", instanced},
        {"ALBEDO", fed || material.albedo},
        {"LIGHT_MAP", baked && material.lightMap},
        {"SRGB_LIGHT", baked && !look.lightsLinearly && !glows},
        {"LIT", lit},
        {"COLOURED", coloured},
        // A software renderer sets up every value that varies over a triangle, which a lit surface of one colour
        // spares by taking the material's.
        {"SHADE", !lit || coloured || instanced},
        {"ROLL_OFF", !fed && material.shading != Shading::Unlit},
        {"CUTOUT", !fed && material.alphaMode == AlphaMode::Cutout},
    };
    QStringList features;
    for (const auto& feature : all)
        if (feature.second)
            features.append(feature.first);
    return features;
}

} // namespace

Piece::Piece(Resources& resources, std::shared_ptr<Geometry> geometry, bool instanced)
    : _resources(resources), _geometry(std::move(geometry)),
      _instances(instanced ? std::make_unique<InstanceTable>() : nullptr)
{
}

Piece::~Piece()
{
    // Destroying the members alone would neither delete the textures ahead of the model nor keep
    // the counts right.
    DestroyModel();
}

void Piece::SetLook(const Look& look)
{
    const Engine::Material& material = look.material;
    const QStringList features = FeaturesOf(look, _instances != nullptr, _geometry->IsColoured());
    // `_model` is tested first because `_albedo` and `_lightMap` are null until the first `Build`.
    if (!_model || features != _features || look.feed != _feed || material.albedo != _albedo->image ||
        material.lightMap != _lightMap->image)
        Build(look, features);

    const bool translucent = material.alphaMode == AlphaMode::Blend;
    const bool blends = translucent || look.opacity < 1;
    // The lower limit keeps the division for `shine` below away from zero.
    const float roughness = glm::clamp(material.roughness, 0.05f, 1.0f);
    _material->setProperty("tint", QVector4D(Linear(material.color), material.color.a));
    const bool srgbLight = features.contains("SRGB_LIGHT");
    _material->setProperty(
        "highlight",
        QVector4D(srgbLight ? QVector3D(look.highlight.r, look.highlight.g, look.highlight.b) : Linear(look.highlight),
                  look.highlight.a));
    _material->setProperty("glow", Linear(material.glow));
    _material->setProperty("wrap", material.skin ? kSkinWrap : kPlainWrap);
    _material->setProperty("lightScale", material.shading == Shading::Baked ? material.lightScale : 1);
    _material->setProperty("gloss", 1 - roughness);
    // Rougher surfaces get a lower exponent: roughness 0.5 gives 2 / 0.0625 - 2 = 30. Roughness 1
    // gives 0, which is raised to 1, and 0.2 gives 1248, which is cut to 700.
    _material->setProperty("shine", glm::clamp(2 / std::pow(roughness, 4.0f) - 2, 1.0f, kSharpestShine));
    _material->setProperty("metal", material.metalness);
    _material->setProperty("cutoff", material.alphaCutoff);
    _material->setProperty("blends", translucent ? 1 : 0);
    _material->setProperty("fade", look.opacity);
    _material->setProperty("inFront", look.onTop ? 1 : 0);
    // These factors add the source as it is, so they expect colours already multiplied by their
    // alpha. A solid material blends too while its opacity is below 1.
    _material->setProperty("sourceBlend", blends ? "One" : "NoBlend");
    _material->setProperty("destinationBlend", blends ? "OneMinusSrcAlpha" : "NoBlend");
    _material->setProperty("cullMode", material.doubleSided ? "NoCulling" : "BackFaceCulling");
    // Blended things must be sorted by their true distance, farthest first, so they get no bias
    // for their size.
    _model->setProperty("depthBias", look.onTop ? kOnTopSortBias : (blends ? 0 : SortBiasOf(_geometry->GetBounds())));
    PartOf(*_model, "albedoTexture").setProperty("mipFilter", look.blendsMipmaps ? "Linear" : "Nearest");
}

void Piece::SetLight(const Engine::LightSample& light)
{
    _material->setProperty("skyLight", Triple(light.sky));
    _material->setProperty("groundLight", Triple(light.ground));
    _material->setProperty("keyLight", Triple(light.key));
    _material->setProperty("keyDirection", ToQt(Engine::Normalized(light.towardsKey)));
}

void Piece::SetPlace(const Engine::Transform& place)
{
    _model->setProperty("position", ToQt(place.position));
    _model->setProperty("rotation", ToQt(place.rotation));
    _model->setProperty("scale", Triple(place.scale));
}

void Piece::SetVisible(bool visible)
{
    // Skips the property write when nothing changes. Showing a piece needs a model, but hiding one
    // that was never shown does not.
    if (std::exchange(_visible, visible) != visible)
        _model->setProperty("visible", visible);
}

void Piece::Build(const Look& look, const QStringList& features)
{
    // The old model goes first, while the images that its textures read are still held by
    // `_albedo` and `_lightMap`.
    DestroyModel();
    _features = features;
    _feed = look.feed;
    _albedo = _resources.TextureOf(look.material.albedo, true);
    _lightMap = _resources.TextureOf(look.material.lightMap, false);
    _model = _resources.Create("Piece", {{"visible", _visible}});
    ++_resources.models.live;
    _material = &PartOf(*_model, "material");

    // Parts without a parent would become the model's, and leave the scene with it while others still use them.
    auto* const scene = static_cast<QQuick3DObject&>(*_model).parentItem();
    // The geometry may be shared with other pieces, and the scene outlives this model.
    _geometry->setParentItem(scene);
    _model->setProperty("geometry", QVariant::fromValue<QQuick3DGeometry*>(_geometry.get()));
    if (_instances)
    {
        _instances->setParentItem(scene);
        _model->setProperty("instancing", QVariant::fromValue<QQuick3DInstancing*>(_instances.get()));
    }

    _material->setProperty("vertexShader", _resources.Shader("surface.vert", features));
    _material->setProperty("fragmentShader", _resources.Shader("surface.frag", features));
    // The pixels may still be decoding. The texture is bound to their object now, and
    // `Resources::FinishDecoding` fills that object later.
    PartOf(*_model, "lightTexture").setProperty("textureData", QVariant::fromValue(&_lightMap->pixels));
    QObject& albedo = PartOf(*_model, "albedoTexture");
    if (_feed)
    {
        // A feed is a single picture, so it is clamped; repeating would let filtering mix opposite
        // edges.
        albedo.setProperty("sourceItem", QVariant::fromValue(_feed));
        albedo.setProperty("tilingModeHorizontal", "ClampToEdge");
        albedo.setProperty("tilingModeVertical", "ClampToEdge");
    }
    else
        albedo.setProperty("textureData", QVariant::fromValue(&_albedo->pixels));
}

void Piece::DestroyModel()
{
    // Nothing was built yet, so the counts must not change either.
    if (!_model)
        return;
    // A texture that outlives its material writes to the material's freed memory as it dies.
    delete &PartOf(*_model, "albedoTexture");
    delete &PartOf(*_model, "lightTexture");
    _model.reset();
    --_resources.models.live;
    ++_resources.models.retired;
}

} // namespace View
