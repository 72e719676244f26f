/*
 * Holds pixels in one row-by-row array and converts them to and from PNG with stb. Decoding always
 * yields four channels, while encoding drops alpha when it carries nothing. `IndexOf` is the
 * bounds check behind `At`, whereas `Paste` checks the whole patch beforehand and then copies by
 * rows. The size and the pixel count have to agree, and the constructor establishes that.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/runtime/errors.h"

namespace Platform {
namespace {

constexpr int RgbChannels = 3;
constexpr int RgbaChannels = 4;
constexpr std::array<uint8_t, 4> PngSignature{0x89, 'P', 'N', 'G'};

// Pixels are handed to stb and copied from it as raw bytes, which works only without padding.
static_assert(sizeof(Color32) == RgbaChannels);

// Appends, because the encoder may deliver its output in more than one piece.
void AppendTo(void* bytes, void* data, int count) {
    Bytes& png = *static_cast<Bytes*>(bytes);
    png.insert(png.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + count);
}

Bytes Encode(Vector2Int size, int channels, const void* pixels) {
    Bytes png;
    // The last argument, a stride of 0, tells stb that the rows are tightly packed.
    if (!stbi_write_png_to_func(AppendTo, &png, size.x, size.y, channels, pixels, 0)) {
        throw FormatError("The image cannot be encoded.");
    }
    return png;
}

}  // namespace

Image::Image(Vector2Int size, Color32 fill) : _size(size) {
    if (size.x < 0 || size.y < 0) throw ArgumentError("An image cannot have a negative size.");
    // The cast makes the product a `size_t`: 50000 * 50000 would overflow an `int`.
    _pixels.assign(static_cast<size_t>(size.x) * size.y, fill);
}

Image Image::DecodePng(std::span<const uint8_t> png) {
    // stb also reads other formats, so the signature is checked first. Input shorter than the
    // signature compares unequal and is refused too.
    if (!std::ranges::equal(png.first(std::min(png.size(), PngSignature.size())), PngSignature)) {
        throw FormatError("This is not a PNG.");
    }
    Vector2Int size;
    // Asks for four channels whatever the file has, and frees stb's buffer even if creating the
    // image throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &size.x, &size.y, nullptr, RgbaChannels),
        stbi_image_free);
    if (!decoded) throw FormatError("The PNG is damaged.");

    Image image(size);
    std::memcpy(image._pixels.data(), decoded.get(), image.Pixels().size_bytes());
    return image;
}

Image Image::LoadPng(const std::filesystem::path& path) {
    try {
        return DecodePng(Files::ReadBytes(path));
    } catch (const FormatError& error) {
        // Adds the path to the message; errors from reading the file pass through unchanged.
        throw ContentError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

Bytes Image::EncodePng() const {
    if (_pixels.empty()) throw StateError("An empty image has no PNG form.");
    // One pixel that is not opaque is enough to keep alpha for the whole image.
    if (std::ranges::any_of(_pixels, [](Color32 pixel) { return pixel.a != Color32::Opaque; })) {
        return Encode(_size, RgbaChannels, _pixels.data());
    }
    Bytes rgb;
    rgb.reserve(_pixels.size() * RgbChannels);
    for (const Color32 pixel : _pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    return Encode(_size, RgbChannels, rgb.data());
}

void Image::SavePng(const std::filesystem::path& path) const {
    Files::Write(path, EncodePng());
}

void Image::Paste(const Image& patch, Vector2Int topLeft) {
    if (patch._pixels.empty()) return;
    const Vector2Int end = topLeft + patch._size;
    // `end` is exclusive: in an image 10 wide, a patch 4 wide fits at x = 6 but not at 7. Checking
    // before the copy leaves the image untouched on failure.
    if (topLeft.x < 0 || topLeft.y < 0 || end.x > _size.x || end.y > _size.y) {
        throw IndexError("The patch does not lie inside the image.");
    }
    for (int y = 0; y < patch.Height(); ++y) {
        std::copy_n(&patch._pixels[patch.IndexOf(0, y)], patch.Width(), &At(topLeft.x, topLeft.y + y));
    }
}

void Image::FlipRows() {
    // An image of no width may still have a height, and `At` would throw for it.
    if (_pixels.empty()) return;
    // With 5 rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < Height() / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + Width(), &At(0, Height() - 1 - y));
}

void Image::MakeOpaque() {
    for (Color32& pixel : _pixels) pixel.a = Color32::Opaque;
}

bool Image::IsOpaque() const {
    return !_pixels.empty() && std::ranges::all_of(_pixels, [](Color32 pixel) { return pixel.a == Color32::Opaque; });
}

// Pixel (2, 1) of an image 5 wide has the index 1 * 5 + 2 = 7.
size_t Image::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) {
        throw IndexError(fmt::format("({}, {}) is outside an image of {}x{}.", x, y, _size.x, _size.y));
    }
    return static_cast<size_t>(y) * _size.x + x;
}

}  // namespace Platform
