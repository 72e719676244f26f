/*
 * Turns meshes, quads and sprites in world space into pixel-space vertices and hands them to a
 * `DrawList`. The three `Draw` overloads meet in `Add`, which applies opacity, tint, the view
 * matrix and the material's texture transform on the CPU. View, clip and opacity are state that
 * affects later draws only.
 */
#include "platform/render/painter.h"

#include "platform/render/draw_list.h"
#include "platform/render/material.h"

namespace Platform {
namespace {

void TransformUvs(std::span<Vertex> vertices, const UvTransform& transform, Rect picture) {
    if (transform == UvTransform{}) return;
    for (Vertex& vertex : vertices) {
        // Goes to coordinates within the picture and back. For a picture spanning 0.5 to 1 and a
        // scale of 2, u = 0.75 becomes 0.5, then 1, and ends at 0.5 + 1 * 0.5 = 1.
        vertex.uv = picture.min + transform.Apply((vertex.uv - picture.min) / picture.Size()) * picture.Size();
    }
}

}  // namespace

Painter::Painter(DrawList& list, Vector2Int targetSize, const Matrix& worldToPixels)
    : _list(list), _targetSize(targetSize), _worldToPixels(worldToPixels) {}

float Painter::PixelsPerUnit() const {
    // Measures the second column, the image of the world's y axis, so a rotated view gives the
    // same figure.
    return glm::length(Vector2(_worldToPixels[1]));
}

void Painter::SetView(Rect world) {
    const Vector2 scale = Vector2(_targetSize) / world.Size();
    // A 16x9 world from (2, 1) in a target of 1600x900 has scale 100 and offset (-200, -100), so
    // its corner (18, 10) lands on (1600, 900).
    _worldToPixels = MakeMatrix(-world.min * scale, 0, scale);
}

void Painter::SetClip(std::optional<Rect> world) {
    _clip.reset();
    if (!world) return;
    // The intersection of two clips that do not meet comes inside out, and must let nothing through.
    const Rect area{world->min, glm::max(world->min, world->max)};
    // The clip is stored in pixels under the present view, so a later `SetView` does not move it.
    // Under a rotated view it is the upright box round the rectangle.
    const Rect pixels = BoundsOf(MakeQuad(area, {}, {}), _worldToPixels);
    const auto snap = [this](Vector2 point) { return glm::clamp(glm::round(point), Vector2(0), Vector2(_targetSize)); };
    _clip = Rect{snap(pixels.min), snap(pixels.max)};
}

void Painter::Draw(const Mesh& mesh, const Matrix& localToWorld, const Brush& brush) {
    Add(mesh.vertices, mesh.indices, localToWorld, brush);
}

void Painter::Draw(const Quad& quad, const Matrix& localToWorld, const Brush& brush) {
    Add(quad, QuadIndices, localToWorld, brush);
}

void Painter::Draw(const Sprite& sprite, const Matrix& localToWorld, Color tint, const Material* material) {
    if (!sprite) return;
    // Passing the sprite's own uv as the picture keeps a material's scale and offset relative to
    // the sprite, not to the whole page.
    Add(MakeQuad(sprite.Bounds(), sprite.uv, Color32::White()), QuadIndices, localToWorld,
        {sprite.page.get(), material, tint}, sprite.uv);
}

void Painter::Add(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Matrix& localToWorld,
                  const Brush& brush, Rect picture) {
    const Color tint = brush.tint.WithAlpha(brush.tint.a * _opacity);
    if (tint.a <= 0) return;

    const Matrix localToPixels = _worldToPixels * localToWorld;
    // White would change nothing, so the conversion of each colour to floats and back is skipped.
    const bool isTinted = tint != Color::White();
    // Works on a copy in the list's buffer, which leaves the caller's vertices as they were. The
    // next `Add` overwrites it.
    std::vector<Vertex>& placed = _list.Scratch();
    placed.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : placed) {
        vertex.position = TransformPoint(localToPixels, vertex.position);
        if (isTinted) vertex.color = ToColor32(ToColor(vertex.color) * tint);
    }
    if (brush.material) TransformUvs(placed, brush.material->TextureTransform(), picture);

    _list.Add({.texture = brush.texture, .material = brush.material, .clip = _clip}, placed, indices);
}

}  // namespace Platform
