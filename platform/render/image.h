// Pixels in main memory, and their PNG form. As in a file, (0, 0) is the top left pixel and alpha is not premultiplied.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "platform/render/color32.h"
#include "platform/runtime/files.h"

namespace Platform {

class Image {
public:
    Image() = default;
    explicit Image(Vector2Int size, Color32 fill = Color32::Clear());

    /// Raises `FormatError` for anything but a PNG.
    static Image DecodePng(std::span<const uint8_t> png);
    /// Raises `IoError`, or `ContentError` when the file is no PNG.
    static Image LoadPng(const std::filesystem::path& path);
    /// An image without transparency is written as RGB.
    Bytes EncodePng() const;
    void SavePng(const std::filesystem::path& path) const;

    Vector2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }

    /// Raises `IndexError` outside the image.
    Color32& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    Color32 At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

    /// Row by row, from the top.
    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }

    /// Replaces the pixels under `patch`, which must lie inside.
    void Paste(const Image& patch, Vector2Int topLeft);
    void FlipRows();
    void MakeOpaque();
    /// Whether it has pixels, and every one is fully opaque.
    bool IsOpaque() const;

    bool operator==(const Image&) const = default;

private:
    size_t IndexOf(int x, int y) const;

    Vector2Int _size{0, 0};
    std::vector<Color32> _pixels;
};

}  // namespace Platform
