// Shows a texture, or a part of it, over its rectangle. Without a texture it is a plain rectangle.
#pragma once

#include "platform/ui/graphics/graphic.h"

namespace Platform {

class RawImage final : public Graphic {
public:
    explicit RawImage(std::shared_ptr<Texture> texture = nullptr) : _texture(std::move(texture)) {}

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

    /// Beyond [0, 1] it repeats a texture that has that option.
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { SetAndRebuild(_uvRect, uv); }

    const Texture* MainTexture() const override { return _texture.get(); }

private:
    void PopulateMesh(Mesh& mesh) override;

    std::shared_ptr<Texture> _texture;
    Rect _uvRect{{0, 0}, {1, 1}};
};

}  // namespace Platform
