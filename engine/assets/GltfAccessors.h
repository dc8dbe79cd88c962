#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tinygltf
{
class Model;
}

// Takes numbers out of a glTF file's buffers. Everything here throws `AssetError` rather than read out of bounds.
namespace Engine::Gltf
{

[[noreturn]] void ThrowMalformed(const char* what);

template <typename T>
[[nodiscard]] const T& At(const std::vector<T>& list, int index, const char* what)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        ThrowMalformed(what);
    return list[static_cast<std::size_t>(index)];
}

[[nodiscard]] std::span<const std::uint8_t> ViewBytes(const tinygltf::Model& file, int view);

/// The elements of an accessor, `width` numbers each, whatever type they are stored as.
[[nodiscard]] std::vector<float> ReadFloats(const tinygltf::Model& file, int accessor, int width);
[[nodiscard]] std::vector<std::uint32_t> ReadIntegers(const tinygltf::Model& file, int accessor, int width);

} // namespace Engine::Gltf
