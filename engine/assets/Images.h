#pragma once

#include "engine/render/Model.h"

#include <string_view>

namespace Engine
{

/// Throws `AssetError` when the bytes are not a whole PNG or JPEG file.
[[nodiscard]] Pixels DecodeImage(const Image& image);
/// Likewise, but reads only the header.
void CheckImage(const Image& image);

/// The bytes of a file. A PNG keeps alpha and every detail; a JPEG is far smaller.
[[nodiscard]] std::string EncodePng(const Pixels& pixels);
[[nodiscard]] std::string EncodeJpeg(const Pixels& pixels, int quality = 90);

/// Wraps the bytes of a PNG or JPEG file, after `CheckImage`.
[[nodiscard]] std::shared_ptr<const Image> MakeImage(std::string name, std::string_view bytes);

/// Between sRGB, in which colours are named and stored, and linear light, in which they add up.
[[nodiscard]] Vec3 LinearOf(const Color& color);
[[nodiscard]] Color ColorOfLinear(Vec3 light, float alpha = 1);

} // namespace Engine
