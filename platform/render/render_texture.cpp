#include "platform/render/render_texture.h"

#include <vector>

#include "platform/render/gl/gpu.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"

namespace Platform {
namespace {

/// Resizing the window asks for ever new sizes, so the pool lets go of its idle textures when it holds this many.
constexpr size_t PoolLimit = 6;

struct TemporaryPool {
    std::vector<RenderTexturePtr> textures;
};

bool IsIdle(const RenderTexturePtr& texture) {
    return texture.use_count() == 1;
}

}  // namespace

RenderTexture::RenderTexture(Vector2Int size) : Texture(size) {
    if (size.x < 1 || size.y < 1) throw ArgumentError("A render texture needs at least one pixel.");
}

RenderTexturePtr RenderTexture::Temporary(Vector2Int size) {
    std::vector<RenderTexturePtr>& pool = Engine::Instance<TemporaryPool>().textures;
    for (const RenderTexturePtr& texture : pool) {
        if (IsIdle(texture) && texture->Size() == size) return texture;
    }
    if (pool.size() >= PoolLimit) std::erase_if(pool, IsIdle);
    return pool.emplace_back(std::make_shared<RenderTexture>(size));
}

Image RenderTexture::ReadPixels() const {
    return Gpu::Find() ? OnGpu().Read() : Image(Size());
}

}  // namespace Platform
