/*
 * Turns rectangles into vertices and triangles for the graphics derived from it. `PopulateMesh`
 * passes two opposite corners of the local rectangle to `DoRenderVertices`, which can append quads
 * through `AddQuad`. The overloads that take a mesh end in the one that takes vectors.
 */
#include "framework/ui/controls/ui_vector_graphics.h"

namespace Quorvel {

void UIVectorGraphics::AddQuad(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, Vector2 corner1,
                               Vector2 corner2, Vector2 uv1, Vector2 uv2, Color color) {
    // Indices count from the vertices already there, so that many quads can share a mesh: after 4
    // vertices the new indices are 4, 6, 5, 7, 6, 4.
    const auto base = static_cast<uint32_t>(vertices.size());
    const Color32 bytes = ToColor32(color);
    vertices.push_back({corner1, uv1, bytes});
    vertices.push_back({{corner2.x, corner1.y}, {uv2.x, uv1.y}, bytes});
    vertices.push_back({corner2, uv2, bytes});
    vertices.push_back({{corner1.x, corner2.y}, {uv1.x, uv2.y}, bytes});
    // Both triangles share the diagonal from `corner1` to `corner2` and have the same winding.
    indices.insert(indices.end(), {base, base + 2, base + 1, base + 3, base + 2, base});
}

void UIVectorGraphics::AddQuad(Mesh& mesh, Vector2 corner1, Vector2 corner2, Vector2 uv1, Vector2 uv2, Color color) {
    AddQuad(mesh.vertices, mesh.indices, corner1, corner2, uv1, uv2, color);
}

void UIVectorGraphics::AddQuad(Mesh& mesh, Vector2 leftTop, Vector2 rightBottom, Vector2 uvLeftTop,
                               Vector2 uvRightBottom, Color leftTopColor, Color rightTopColor, Color leftBottomColor,
                               Color rightBottomColor) {
    size_t vertex = mesh.vertices.size();
    AddQuad(mesh, leftTop, rightBottom, uvLeftTop, uvRightBottom, Color::White());
    // The order is that in which `AddQuad` appends the corners, around the rectangle, and differs
    // from the order of the parameters. `vertex` was taken before the quad was added, so it starts
    // at the quad's first corner.
    for (const Color color : {leftTopColor, rightTopColor, rightBottomColor, leftBottomColor}) {
        mesh.vertices[vertex++].color = ToColor32(color);
    }
}

void UIVectorGraphics::PopulateMesh(Mesh& mesh) {
    const Rect rect = GetRectTransform().LocalRect();
    DoRenderVertices(mesh, {rect.max.x, rect.min.y}, {rect.min.x, rect.max.y});
}

}  // namespace Quorvel
