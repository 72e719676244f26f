// A texture that cameras and blits draw into.
#pragma once

#include <memory>

#include "platform/render/texture.h"

namespace Platform {

class RenderTexture final : public Texture {
public:
    /// Raises `ArgumentError` unless it is at least one pixel each way.
    explicit RenderTexture(Vector2Int size);

    /// One from the engine's pool, with whatever it last held. It goes back when the last pointer to it is dropped.
    static std::shared_ptr<RenderTexture> Temporary(Vector2Int size);

    /// What has been drawn into it; clear pixels without a window.
    Image ReadPixels() const override;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace Platform
