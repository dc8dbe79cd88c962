#pragma once

#include "engine/render/Lighting.h"
#include "view/scene/Resources.h"

class QQuickItem;

namespace View
{

/// Everything that decides how a surface looks, apart from its shape and the light on it.
struct Look
{
    Engine::Material material;
    float opacity = 1;
    Engine::Color highlight{1, 1, 1, 0};
    bool onTop = false;
    bool blendsMipmaps = true;
    bool lightsLinearly = true;
    QQuickItem* feed = nullptr; ///< A live picture that takes the place of the material's.
};

/// One draw call: a Qt model with a material and textures of its own.
class Piece
{
public:
    Piece(Resources& resources, std::shared_ptr<Geometry> geometry, bool instanced = false);
    ~Piece();

    [[nodiscard]] Geometry& GetGeometry() { return *_geometry; }
    /// Only for an instanced piece, which is never placed: its instances are.
    [[nodiscard]] InstanceTable& Instances() { return *_instances; }

    void SetLook(const Look& look);
    void SetLight(const Engine::LightSample& light);
    void SetPlace(const Engine::Transform& place);
    void SetVisible(bool visible);

private:
    void Build(const Look& look, const QStringList& features);
    void DestroyModel();

    Resources& _resources;
    std::shared_ptr<Geometry> _geometry;
    std::unique_ptr<InstanceTable> _instances;
    std::shared_ptr<Texture> _albedo;
    std::shared_ptr<Texture> _lightMap;
    QQuickItem* _feed = nullptr;
    QStringList _features;
    std::unique_ptr<QObject> _model;
    QObject* _material = nullptr;
    bool _visible = false;
};

} // namespace View
