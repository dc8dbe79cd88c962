/*
 * Moves pictures between encoded files and raw RGBA pixels, and colours between sRGB and linear
 * light. CheckImage looks at the format, the size and, for PNG, the chunk lengths, without
 * decoding. MakeImage and DecodeImage both pass through it, so no pixels are decoded before these
 * checks. The encoders gather the library's output in a string through AppendTo.
 */
#include "engine/assets/Images.h"

#include "engine/assets/AssetError.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cmath>

namespace Engine
{
namespace
{

constexpr int kChannels = 4;
constexpr int kLongestSide = 8192;

// The library may hand over a file in several pieces, so each is added to the end.
void AppendTo(void* bytes, void* data, int size)
{
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// The encoders read as many bytes as the sides call for, so the buffer must match exactly: 2 by 3
// pixels need 24 bytes.
void RequireWhole(const Pixels& pixels)
{
    if (pixels.width <= 0 || pixels.height <= 0 ||
        std::ssize(pixels.rgba) != 1L * pixels.width * pixels.height * kChannels)
        throw AssetError("The pixels do not fill their picture.");
}

/// The decoder reserves room for a PNG chunk by the length that it claims, before it sees whether the file holds
/// that much. So a few bytes could ask for gigabytes, unless every chunk is seen to fit first.
bool ChunksFit(std::string_view png)
{
    constexpr std::size_t kSignature = 8, kFrame = 12; // length, type, and a checksum after the data
    for (std::size_t at = kSignature; at < png.size();)
    {
        // This must come before the subtraction below, which would wrap round if fewer than 12
        // bytes were left.
        if (png.size() - at < kFrame)
            return false;
        std::uint32_t length = 0;
        // The length is stored with its highest byte first: 0, 0, 1, 2 gives 258.
        for (std::size_t i = 0; i < 4; ++i)
            length = length << 8 | static_cast<unsigned char>(png[at + i]);
        // With 20 bytes left, a chunk may hold 8 bytes of data at most, and a claim of 9 is
        // refused.
        if (length > png.size() - at - kFrame)
            return false;
        // Whatever follows the end chunk is ignored. A file that runs out before it counts as cut
        // off.
        if (png.substr(at + 4, 4) == "IEND")
            return true;
        at += kFrame + length;
    }
    return false;
}

} // namespace

void CheckImage(const Image& image)
{
    // The library reads other formats too, with decoders that we have no reason to expose to downloads.
    const std::string_view bytes(reinterpret_cast<const char*>(image.encoded.data()), image.encoded.size());
    int width = 0, height = 0, channels = 0;
    if (!(bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8")) ||
        !stbi_info_from_memory(image.encoded.data(), static_cast<int>(bytes.size()), &width, &height, &channels))
        throw AssetError(fmt::format("The picture \"{}\" is neither PNG nor JPEG.", image.name));
    // A side of exactly 8192 still passes, which bounds the decoded pixels at 256 MiB.
    if (width > kLongestSide || height > kLongestSide)
        throw AssetError(fmt::format("The picture \"{}\" is too large.", image.name));
    if (bytes.starts_with("\x89PNG") && !ChunksFit(bytes))
        throw AssetError(fmt::format("The picture \"{}\" is cut off.", image.name));
}

Pixels DecodeImage(const Image& image)
{
    CheckImage(image);
    Pixels pixels;
    int channels = 0;
    // The pointer frees the library's memory even if the copy below throws. Four channels are
    // asked for whatever the file has, so the size of the copy does not depend on it.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(image.encoded.data(), static_cast<int>(image.encoded.size()), &pixels.width,
                              &pixels.height, &channels, kChannels),
        stbi_image_free);
    if (!decoded)
        throw AssetError(fmt::format("The picture \"{}\" is damaged.", image.name));
    pixels.rgba.assign(decoded.get(), decoded.get() + 1L * pixels.width * pixels.height * kChannels);
    return pixels;
}

std::string EncodePng(const Pixels& pixels)
{
    RequireWhole(pixels);
    std::string bytes;
    // The last argument, a stride of 0, says that the rows lie tightly packed.
    stbi_write_png_to_func(AppendTo, &bytes, pixels.width, pixels.height, kChannels, pixels.rgba.data(), 0);
    return bytes;
}

std::string EncodeJpeg(const Pixels& pixels, int quality)
{
    RequireWhole(pixels);
    std::string bytes;
    stbi_write_jpg_to_func(AppendTo, &bytes, pixels.width, pixels.height, kChannels, pixels.rgba.data(), quality);
    return bytes;
}

std::shared_ptr<const Image> MakeImage(std::string name, std::string_view bytes)
{
    auto image = std::make_shared<Image>(Image{std::move(name), {bytes.begin(), bytes.end()}});
    // The check comes before the image is handed out, so a caller never gets one that failed it.
    CheckImage(*image);
    return image;
}

Vec3 LinearOf(const Color& color)
{
    // The curve has a straight part near black, which also keeps negative values away from the
    // power. 0.5 becomes about 0.214, and 1 stays 1.
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return {linear(color.r), linear(color.g), linear(color.b)};
}

Color ColorOfLinear(Vec3 light, float alpha)
{
    // The inverse of the curve in LinearOf: 0.214 gives about 0.5 again. Light above 1 is not
    // clamped.
    const auto srgb = [](float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; };
    return {srgb(light.r), srgb(light.g), srgb(light.b), alpha};
}

} // namespace Engine
