/*
 * Uploads an image with its mipmaps into a GL texture, and reads pixels back through a framebuffer
 * made on first demand. Pixels are premultiplied and flipped on the way in by `ToGlForm`, and
 * `ReadFramebuffer` undoes both on the way out. The calls that touch the texture rely on GL's
 * current binding, so `Bind` precedes `Upload`. `Release` runs when the `Gpu` signals its closing
 * and again from the destructor, and zeroed names make the second run do nothing.
 */
#include "platform/render/gl/gpu_texture.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

#include "platform/render/gl/gpu.h"
#include "platform/runtime/engine.h"

namespace Platform {
namespace {

/// A texel of the last level covers half the atlas padding, so filtering never reaches a neighbour.
constexpr int MostLevels = std::bit_width(unsigned{Texture::AtlasPadding / 2});
constexpr unsigned Full = Color32::Opaque;

// Counts halvings until the shorter side is 1: a size of 4x64 gives bit_width(4) = 3 levels, with
// short sides 4, 2 and 1. More levels would make `Halved` produce an empty image.
int LevelCount(Vector2Int size) {
    return std::min<int>(MostLevels, std::bit_width(static_cast<unsigned>(std::min(size.x, size.y))));
}

/// Multiplies the colour channels by a fraction, to the nearest byte.
void Scale(Color32& pixel, unsigned numerator, unsigned denominator) {
    const auto scaled = [=](unsigned channel) {
        // Half the denominator is added to round: 3 * 1/2 becomes (3 + 1) / 2 = 2. The cap matters
        // when alpha is divided out of a channel that exceeds it, which would otherwise wrap round
        // in a byte.
        return static_cast<uint8_t>(std::min((channel * numerator + denominator / 2) / denominator, Full));
    };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

void ToGlForm(Image& image) {
    for (Color32& pixel : image.Pixels()) {
        if (pixel.a != Full) Scale(pixel, pixel.a, Full);
    }
    image.FlipRows();
}

// The sum is formed in `int`, so four bytes cannot overflow it, and the 2 rounds to the nearest:
// 1, 2, 2, 2 gives 9 / 4 = 2. The colours must be premultiplied, or transparent pixels would bleed
// their colour into the mean.
Color32 Mean(Color32 a, Color32 b, Color32 c, Color32 d) {
    const auto mean = [&](uint8_t Color32::* channel) {
        return static_cast<uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
    };
    return {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
}

/// The next mipmap. A software driver takes several times as long to make it, since it first compiles shaders for that.
Image Halved(const Image& image) {
    Image half(image.Size() / 2);
    // An odd side loses its middle line, which shifts the picture least.
    const auto firstOfPair = [](int index, int side) { return 2 * index + (index < side / 4 ? 0 : side % 2); };
    Color32* out = half.Pixels().data();
    for (int y = 0; y < half.Height(); ++y) {
        const Color32* row = &image.Pixels()[static_cast<size_t>(firstOfPair(y, image.Height())) * image.Width()];
        const Color32* nextRow = row + image.Width();
        for (int x = 0; x < half.Width(); ++x) {
            const int left = firstOfPair(x, image.Width());
            *out++ = Mean(row[left], row[left + 1], nextRow[left], nextRow[left + 1]);
        }
    }
    return half;
}

void Upload(const Image& image, int level, Vector2Int lowerLeft) {
    glTexSubImage2D(GL_TEXTURE_2D, level, lowerLeft.x, lowerLeft.y, image.Width(), image.Height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, image.Pixels().data());
}

}  // namespace

GpuTexture::GpuTexture(Image image, TextureOptions options)
    : _size(image.Size()), _onClosing(Engine::Instance<Gpu>().Closing.Subscribe([this] { Release(); })) {
    const int levels = options.mipmaps ? LevelCount(_size) : 1;
    glGenTextures(1, &_id);
    Bind();
    // Fixes the size and number of levels for good; uploads can only fill them afterwards.
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, _size.x, _size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }

    // This comes before the halving, because `Mean` needs premultiplied colours.
    ToGlForm(image);
    for (int level = 0; level < levels; ++level) {
        if (level > 0) image = Halved(image);
        Upload(image, level, {0, 0});
    }
}

void GpuTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _id);
}

void GpuTexture::Paste(Image patch, Vector2Int topLeft) {
    if (patch.Pixels().empty()) return;
    ToGlForm(patch);
    Bind();
    // GL counts rows from the bottom: a patch 20 high, placed 10 below the top of a texture 100
    // high, starts at row 100 - 10 - 20 = 70.
    Upload(patch, 0, {topLeft.x, _size.y - topLeft.y - patch.Height()});
}

// Only the first call leaves the framebuffer bound, so a caller that needs it current must bind
// it.
uint32_t GpuTexture::Framebuffer() {
    if (_framebuffer == 0) {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _id, 0);
    }
    return _framebuffer;
}

Image GpuTexture::ReadFramebuffer(uint32_t framebuffer, Vector2Int size) {
    Image image(size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    image.FlipRows();
    for (Color32& pixel : image.Pixels()) {
        // Alpha 0 is left out, since it would divide by zero.
        if (pixel.a != Full && pixel.a != 0) Scale(pixel, Full, pixel.a);
    }
    return image;
}

void GpuTexture::Release() {
    if (!IsValid()) return;
    // GL ignores the name 0, so a framebuffer that was never made needs no check.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_id);
    _id = _framebuffer = 0;
}

}  // namespace Platform
