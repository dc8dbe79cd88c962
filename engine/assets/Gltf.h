#pragma once

#include "engine/render/Model.h"

#include <string_view>

// Binary glTF 2.0, which any modelling program can open and write. The file is right-handed, so x is mirrored on the
// way in and out. Baked light and marker properties travel as "extras", and instances as EXT_mesh_gpu_instancing.
namespace Engine
{

/// Throws `AssetError` unless the bytes are a whole, consistent model that refers to no other file.
/// Its pictures stay encoded.
[[nodiscard]] Model ReadGlb(std::string_view bytes);

/// The same model always gives the same bytes. Meshes, materials and pictures that are shared are stored once.
/// Throws `AssetError` when the model breaks a rule of Model.h.
[[nodiscard]] std::string WriteGlb(const Model& model);

} // namespace Engine
