// What a renderer draws with. Whatever is drawn later lies on top, and all of it reaches the target in few draw calls.
#pragma once

#include <optional>
#include <span>

#include "platform/render/mesh.h"
#include "platform/render/sprite.h"

namespace Platform {

class DrawList;
class Material;

/// The texture and the material must live until the pass has been drawn.
struct Brush {
    /// None is plain white, and the cheapest to draw.
    const Texture* texture = nullptr;
    /// None is the default shader.
    const Material* material = nullptr;
    /// Multiplies the vertex colours.
    Color tint = Color::White();
};

class Painter {
public:
    /// `worldToPixels` maps into a target of that size, whose origin is at the lower left.
    Painter(DrawList& list, Vector2Int targetSize, const Matrix& worldToPixels);

    Vector2Int TargetSize() const { return _targetSize; }
    /// How many pixels of the target one world unit covers.
    float PixelsPerUnit() const;

    // Each renderer gets a painter of its own, so it need not put these back.

    /// Makes this rectangle of the world fill the target. An overlay starts with a world of pixels.
    void SetView(Rect world);
    /// Draws only inside this rectangle of the world from now on, or everywhere.
    void SetClip(std::optional<Rect> world);
    /// Multiplies the alpha of what is drawn from now on.
    void SetOpacity(float opacity) { _opacity = opacity; }

    void Draw(const Mesh& mesh, const Matrix& localToWorld, const Brush& brush = {});
    void Draw(const Quad& quad, const Matrix& localToWorld, const Brush& brush = {});
    /// The local space is in canvas units, with the sprite's pivot at its origin.
    void Draw(const Sprite& sprite, const Matrix& localToWorld, Color tint = Color::White(),
              const Material* material = nullptr);

private:
    /// `picture` is the part of the texture within which the material's `UvTransform` acts.
    void Add(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Matrix& localToWorld,
             const Brush& brush, Rect picture = WholeTexture);

    DrawList& _list;
    Vector2Int _targetSize;
    Matrix _worldToPixels;
    /// In pixels.
    std::optional<Rect> _clip;
    float _opacity = 1;
};

}  // namespace Platform
