// The base of graphics that build their own mesh from rectangles.
#pragma once

#include <vector>

#include "framework/core/quorvel.h"
#include "platform/ui/graphics/graphic.h"

namespace Quorvel {

class UIVectorGraphics : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { SetAndRebuild(_texture, std::move(texture)); }

    const Texture* MainTexture() const override { return _texture.get(); }

protected:
    /// `corner1` is the lower right corner of the object's rectangle, and `corner2` the upper left.
    virtual void DoRenderVertices(Mesh& mesh, Vector2 corner1, Vector2 corner2) = 0;

    /// These add the rectangle between two opposite corners.
    static void AddQuad(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, Vector2 corner1, Vector2 corner2,
                        Vector2 uv1, Vector2 uv2, Color color);
    static void AddQuad(Mesh& mesh, Vector2 corner1, Vector2 corner2, Vector2 uv1, Vector2 uv2, Color color);
    static void AddQuad(Mesh& mesh, Vector2 leftTop, Vector2 rightBottom, Vector2 uvLeftTop, Vector2 uvRightBottom,
                        Color leftTopColor, Color rightTopColor, Color leftBottomColor, Color rightBottomColor);

private:
    void PopulateMesh(Mesh& mesh) final;

    std::shared_ptr<Texture> _texture;
};

}  // namespace Quorvel
