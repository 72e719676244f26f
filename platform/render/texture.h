// A picture that can be drawn. It is loaded and uploaded when it is first drawn, so an engine without a window pays
// nothing for it. Texture coordinates start at the lower left. It may outlive the engine.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/image.h"

namespace Platform {

class GpuTexture;

struct TextureOptions {
    /// For pictures that are drawn smaller than they are.
    bool mipmaps = false;
    /// Coordinates outside [0, 1] repeat the picture, and not its edge.
    bool repeat = false;
};

class Texture {
public:
    /// The clear pixels that mipmapped pictures need between them, so that none bleeds into its neighbour.
    static constexpr int AtlasPadding = 8;

    explicit Texture(Image image, TextureOptions options = {});
    /// A PNG file of that size, whose pixels do not stay in main memory. A bad file is logged and draws nothing.
    Texture(std::filesystem::path file, Vector2Int size, TextureOptions options = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    Vector2Int Size() const { return _size; }
    TextureOptions Options() const { return _options; }
    /// Known to hide what it is drawn over: its pixels were given, and every one is opaque. A file is not looked into.
    bool IsOpaque() const { return _isOpaque; }
    /// Grows whenever the pixels change, so that a picture made from them can tell that it is out of date.
    uint64_t Generation() const { return _generation; }

    /// The texture coordinates of a block of the image's pixels.
    Rect UvOf(Vector2Int topLeft, Vector2Int size) const;

    virtual Image ReadPixels() const;
    /// Replaces the whole picture, and its size.
    void SetPixels(Image image);
    /// The same from a PNG file of that size, which is read when it is next drawn.
    void SetFile(std::filesystem::path file, Vector2Int size);
    /// Replaces a block of the picture.
    void Paste(const Image& patch, Vector2Int topLeft);

    /// Uploads now, so that the first frame that shows the texture does not stall.
    void Preload() const;

    /// For the drawing code: the uploaded texture. Needs a window.
    GpuTexture& OnGpu() const;

protected:
    /// Without pixels of its own.
    explicit Texture(Vector2Int size);

private:
    bool IsUploaded() const;
    Image PixelsToUpload() const;

    Vector2Int _size;
    TextureOptions _options;
    std::filesystem::path _file;
    Image _image;
    bool _isOpaque = false;
    uint64_t _generation = 0;
    mutable std::unique_ptr<GpuTexture> _uploaded;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Platform
