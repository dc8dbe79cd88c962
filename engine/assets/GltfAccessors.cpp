/*
 * Turns the accessors of a parsed glTF file into flat vectors of floats or 32-bit integers.
 * `ReadFloats` and `ReadIntegers` both enter `Read`, which checks the accessor, takes its numbers
 * from a buffer view or starts from zeros, and then lays sparse replacements over them.
 * `ReadStored` picks the stored type, and `Convert` checks the bounds and copies. No state is kept
 * between calls, and malformed input ends in `ThrowMalformed`.
 */
#include "engine/assets/GltfAccessors.h"

#include "engine/assets/AssetError.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>

namespace Engine::Gltf
{
namespace
{

// Caps the count before it is multiplied by a stride or used for an allocation, so the bounds
// arithmetic in `Convert` cannot wrap in 64 bits.
constexpr std::size_t kMostElements = 1 << 24;

/// An accessor without data stands for as many zeros as it claims, which the file's size does not bound by itself.
/// Yet the mesh that such an accessor serves has other accessors with data, of a byte or more for each element: so it
/// can claim no more elements than the buffers have bytes.
std::size_t MostElementsWithoutData(const tinygltf::Model& file)
{
    std::size_t bytes = 0;
    for (const tinygltf::Buffer& buffer : file.buffers)
        bytes += buffer.data.size();
    return bytes;
}

// Describes one run of elements: the dense part of an accessor, its sparse values or its sparse
// indices. `offset` counts bytes from the start of the view, and `width` is the count of numbers
// in an element.
struct Layout
{
    int view;
    std::size_t offset;
    std::size_t count;
    std::size_t width;
    int componentType;
    bool normalized;
};

template <typename Stored, typename Number>
std::vector<Number> Convert(const tinygltf::Model& file, const Layout& layout)
{
    const auto bytes = ViewBytes(file, layout.view);
    const std::size_t size = layout.width * sizeof(Stored);
    // A `byteStride` of 0 means tightly packed, so the element's own size takes over: 12 bytes for
    // three floats.
    const std::size_t stride = std::max(file.bufferViews[layout.view].byteStride, size);
    // The order matters: a zero count is refused before `count - 1`, and a large offset before the
    // subtraction from the size. The last element needs only its size, not a full stride: 3
    // elements of 12 bytes at stride 16 need 2 * 16 + 12 = 44 bytes.
    if (layout.count == 0 || layout.count > kMostElements || stride > bytes.size() || layout.offset > bytes.size() ||
        (layout.count - 1) * stride + size > bytes.size() - layout.offset)
        ThrowMalformed("accessor");

    std::vector<Number> numbers(layout.count * layout.width);
    for (std::size_t element = 0; element < layout.count; ++element)
    {
        for (std::size_t i = 0; i < layout.width; ++i)
        {
            Stored stored;
            // Copied bytewise because the offset need not be aligned for `Stored`.
            std::memcpy(&stored, &bytes[layout.offset + element * stride + i * sizeof stored], sizeof stored);
            Number& number = numbers[element * layout.width + i] = static_cast<Number>(stored);
            // An unsigned byte 255 becomes 1. A signed byte -128 would give -128 / 127, just below
            // -1, hence the clamp. Integer results keep the raw number.
            if constexpr (std::is_integral_v<Stored> && !std::is_integral_v<Number>)
                if (layout.normalized)
                    number = std::max(number / static_cast<float>(std::numeric_limits<Stored>::max()), -1.0f);
        }
    }
    return numbers;
}

template <typename Number>
std::vector<Number> ReadStored(const tinygltf::Model& file, const Layout& layout)
{
    switch (layout.componentType)
    {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Convert<std::int8_t, Number>(file, layout);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Convert<std::uint8_t, Number>(file, layout);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Convert<std::int16_t, Number>(file, layout);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Convert<std::uint16_t, Number>(file, layout);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Convert<std::uint32_t, Number>(file, layout);
    // Floats asked for as integers fall out of the switch and reach the throw.
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        if constexpr (!std::is_integral_v<Number>)
            return Convert<float, Number>(file, layout);
    }
    ThrowMalformed("component type");
}

template <typename Number>
std::vector<Number> Read(const tinygltf::Model& file, int index, int width)
{
    const tinygltf::Accessor& accessor = At(file.accessors, index, "accessor");
    if (tinygltf::GetNumComponentsInType(accessor.type) != width || accessor.count > kMostElements ||
        (accessor.bufferView < 0 && accessor.count > MostElementsWithoutData(file)))
        ThrowMalformed("accessor");

    Layout layout{accessor.bufferView,    accessor.byteOffset, accessor.count, static_cast<std::size_t>(width),
                  accessor.componentType, accessor.normalized};
    auto numbers =
        layout.view < 0 ? std::vector<Number>(layout.count * layout.width) : ReadStored<Number>(file, layout);
    if (!accessor.sparse.isSparse)
        return numbers;

    // The layout is reused for the replacements, which share the width, component type and
    // normalization of the dense part. Here a missing view or a zero count throws.
    const auto& sparse = accessor.sparse;
    layout.view = sparse.values.bufferView;
    layout.offset = static_cast<std::size_t>(sparse.values.byteOffset);
    layout.count = static_cast<std::size_t>(sparse.count);
    const auto values = ReadStored<Number>(file, layout);
    const auto places =
        ReadStored<std::uint32_t>(file, {sparse.indices.bufferView, static_cast<std::size_t>(sparse.indices.byteOffset),
                                         layout.count, 1, sparse.indices.componentType, false});
    for (std::size_t i = 0; i < places.size(); ++i)
    {
        // Compared with `accessor.count`, because `layout.count` now holds the number of
        // replacements.
        if (places[i] >= accessor.count)
            ThrowMalformed("sparse accessor");
        std::copy_n(&values[i * layout.width], layout.width, &numbers[places[i] * layout.width]);
    }
    return numbers;
}

} // namespace

void ThrowMalformed(const char* what)
{
    throw AssetError(fmt::format("The model has a malformed or missing {}.", what));
}

// The span points into the file's buffer, so it must not outlive `file`.
std::span<const std::uint8_t> ViewBytes(const tinygltf::Model& file, int index)
{
    const tinygltf::BufferView& view = At(file.bufferViews, index, "buffer view");
    const std::span<const std::uint8_t> buffer = At(file.buffers, view.buffer, "buffer").data;
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
        ThrowMalformed("buffer view");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

std::vector<float> ReadFloats(const tinygltf::Model& file, int accessor, int width)
{
    return Read<float>(file, accessor, width);
}

std::vector<std::uint32_t> ReadIntegers(const tinygltf::Model& file, int accessor, int width)
{
    return Read<std::uint32_t>(file, accessor, width);
}

} // namespace Engine::Gltf
