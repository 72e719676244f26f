// A texture's pixels as GL holds them: premultiplied, and the bottom row first. It lets go of them when the engine
// ends, so it may outlive the context.
#pragma once

#include <cstdint>

#include "platform/render/texture.h"
#include "platform/runtime/connection.h"

namespace Platform {

class GpuTexture {
public:
    GpuTexture(Image image, TextureOptions options);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture() { Release(); }

    /// False once the engine that uploaded it has ended.
    bool IsValid() const { return _id != 0; }

    void Bind() const;
    /// Leaves the mipmaps as they were.
    void Paste(Image patch, Vector2Int topLeft);

    /// The framebuffer that draws into it.
    uint32_t Framebuffer();
    Image Read() { return ReadFramebuffer(Framebuffer(), _size); }

    static Image ReadFramebuffer(uint32_t framebuffer, Vector2Int size);

private:
    void Release();

    Vector2Int _size;
    uint32_t _id = 0;
    uint32_t _framebuffer = 0;
    Connection _onClosing;
};

}  // namespace Platform
