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

int LevelCount(Vector2Int size) {
    return std::min<int>(MostLevels, std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
}

/// Multiplies the colour channels by a fraction, to the nearest byte.
void Scale(Color32& pixel, unsigned numerator, unsigned denominator) {
    const auto scaled = [=](unsigned channel) {
        return static_cast<uint8_t>(std::min((channel * numerator + denominator / 2) / denominator, Full));
    };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

GpuTexture::GpuTexture(Image image, TextureOptions options)
    : _size(image.Size()),
      _hasMipmaps(options.mipmaps),
      _onClosing(Engine::Instance<Gpu>().Closing.Subscribe([this] { Release(); })) {
    glGenTextures(1, &_id);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, _hasMipmaps ? LevelCount(_size) : 1, GL_RGBA8, _size.x, _size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    Paste(std::move(image), {0, 0});
}

void GpuTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _id);
}

void GpuTexture::Paste(Image patch, Vector2Int topLeft) {
    if (patch.Pixels().empty()) return;
    for (Color32& pixel : patch.Pixels()) {
        if (pixel.a != Full) Scale(pixel, pixel.a, Full);
    }
    patch.FlipRows();

    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, _size.y - topLeft.y - patch.Height(), patch.Width(), patch.Height(),
                    GL_RGBA, GL_UNSIGNED_BYTE, patch.Pixels().data());
    if (_hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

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
        if (pixel.a != Full && pixel.a != 0) Scale(pixel, Full, pixel.a);
    }
    return image;
}

void GpuTexture::Release() {
    if (!IsValid()) return;
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_id);
    _id = _framebuffer = 0;
}

}  // namespace Platform
