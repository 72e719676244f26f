/*
 * Keeps a picture either as pixels in memory or as a PNG path, and makes its GPU copy on demand.
 * Setting new content raises the generation and drops that copy, so the next OnGpu call uploads
 * afresh. Const methods may upload too, since the copy is a mutable cache.
 */
#include "platform/render/texture.h"

#include "platform/render/gl/gpu.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/runtime/log.h"

namespace Platform {

Texture::Texture(Image image, TextureOptions options)
    : _size(image.Size()), _options(options), _image(std::move(image)), _isOpaque(_image.IsOpaque()) {}

Texture::Texture(std::filesystem::path file, Vector2Int size, TextureOptions options)
    : _size(size), _options(options), _file(std::move(file)) {}

Texture::Texture(Vector2Int size) : _size(size) {}

Texture::~Texture() = default;

Rect Texture::UvOf(Vector2Int topLeft, Vector2Int size) const {
    // Rows count from the top but texture coordinates from the bottom. In a 100 by 50 picture, a
    // 20 by 10 block at (10, 5) has its lower left at (10, 35), giving (0.1, 0.7) to (0.3, 0.9).
    const Vector2 lowerLeft(topLeft.x, _size.y - topLeft.y - size.y);
    return {lowerLeft / Vector2(_size), (lowerLeft + Vector2(size)) / Vector2(_size)};
}

Image Texture::ReadPixels() const {
    return _file.empty() ? _image : Image::LoadPng(_file);
}

void Texture::SetPixels(Image image) {
    _size = image.Size();
    _image = std::move(image);
    _isOpaque = _image.IsOpaque();
    ++_generation;
    _file.clear();
    _uploaded.reset();
}

void Texture::SetFile(std::filesystem::path file, Vector2Int size) {
    // Must come first, because it clears the path and overwrites the size.
    SetPixels({});
    _file = std::move(file);
    _size = size;
}

void Texture::Paste(const Image& patch, Vector2Int topLeft) {
    // A file-backed texture has no pixels in memory to paste into, so they are read first, and the
    // path is dropped.
    if (!_file.empty()) SetPixels(ReadPixels());
    _image.Paste(patch, topLeft);
    // Looks only at the patch, since glyphs are pasted one at a time into a large page.
    const bool replacesAll = topLeft == Vector2Int(0) && patch.Size() == _size;
    // One patch that is not opaque clears the flag, and then only an opaque patch over the whole
    // picture sets it again.
    _isOpaque = (replacesAll || _isOpaque) && patch.IsOpaque();
    ++_generation;
    // Drops the copy so that the smaller levels are rebuilt from the whole picture; without
    // mipmaps just the block is sent.
    if (_options.mipmaps) _uploaded.reset();
    if (IsUploaded()) _uploaded->Paste(patch, topLeft);
}

void Texture::Preload() const {
    if (Gpu::Find()) OnGpu();
}

GpuTexture& Texture::OnGpu() const {
    if (!IsUploaded()) _uploaded = std::make_unique<GpuTexture>(PixelsToUpload(), _options);
    return *_uploaded;
}

bool Texture::IsUploaded() const {
    return _uploaded && _uploaded->IsValid();
}

Image Texture::PixelsToUpload() const {
    // Without pixels, the upload is a new image of the texture's size, at least 1 by 1.
    if (_file.empty()) return _image.Pixels().empty() ? Image(glm::max(_size, 1)) : _image;
    // Stays as the result if loading fails.
    Image image({1, 1});
    RunGuarded([&] { image = Image::LoadPng(_file); });
    return image;
}

}  // namespace Platform
