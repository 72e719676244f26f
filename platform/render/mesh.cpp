/*
 * Builds indexed triangles by appending vertices and indices, and converts them to and from
 * unshared triangle streams. Indices are not checked as they are added; a wrong one shows up in
 * `GetTriangleStream`, where `at` throws.
 */
#include "platform/render/mesh.h"

namespace Platform {

Quad MakeQuad(Rect area, Rect uv, Color32 color) {
    return {{{area.min, uv.min, color},
             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color},
             {area.max, uv.max, color},
             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color}}};
}

Rect BoundsOf(std::span<const Vertex> vertices, const Matrix& matrix) {
    if (vertices.empty()) return {};
    const Vector2 first = TransformPoint(matrix, vertices.front().position);
    // Starts from a real point, since an empty rectangle at the origin would pull the origin into
    // the bounds.
    Rect bounds{first, first};
    for (const Vertex& vertex : vertices) {
        const Vector2 point = TransformPoint(matrix, vertex.position);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

uint32_t Mesh::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(const Quad& quad) {
    Append(quad, QuadIndices);
}

void Mesh::Append(std::span<const Vertex> newVertices, std::span<const uint32_t> newIndices) {
    // Taken before the insertion: with 4 vertices present, the new indices 0, 1, 2 become 4, 5, 6.
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    for (const uint32_t index : newIndices) indices.push_back(base + index);
}

void Mesh::GetTriangleStream(std::vector<Vertex>& stream) const {
    stream.clear();
    // Shared vertices are repeated: a quad of 4 vertices and 6 indices gives a stream of 6.
    for (const uint32_t index : indices) stream.push_back(vertices.at(index));
}

// Equal vertices are not merged again, so a quad that went through a stream comes back with 6
// vertices.
void Mesh::AddTriangleStream(std::span<const Vertex> stream) {
    for (const Vertex& vertex : stream) indices.push_back(AddVertex(vertex));
}

}  // namespace Platform
