// Coloured, textured triangles. Both sides of a triangle are drawn.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/color32.h"

namespace Platform {

struct Vertex {
    Vector2 position{0, 0};
    Vector2 uv{0, 0};
    Color32 color = Color32::White();

    bool operator==(const Vertex&) const = default;
};

/// Lower left, upper left, upper right, lower right.
using Quad = std::array<Vertex, 4>;
inline constexpr std::array<uint32_t, 6> QuadIndices{0, 1, 2, 2, 3, 0};

Quad MakeQuad(Rect area, Rect uv, Color32 color);

/// The smallest rectangle round the vertices, once they have been mapped by `matrix`.
Rect BoundsOf(std::span<const Vertex> vertices, const Matrix& matrix = Matrix(1));

struct Mesh {
    std::vector<Vertex> vertices;
    /// Three to a triangle.
    std::vector<uint32_t> indices;

    bool IsEmpty() const { return indices.empty(); }
    void Clear();

    /// Returns the vertex's index.
    uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    void AddQuad(const Quad& quad);
    void AddQuad(Rect area, Rect uv, Color32 color) { AddQuad(MakeQuad(area, uv, color)); }
    /// The indices count from the first of the new vertices.
    void Append(std::span<const Vertex> newVertices, std::span<const uint32_t> newIndices);

    /// A stream is three vertices to a triangle, none shared. This replaces the content of `stream`.
    void GetTriangleStream(std::vector<Vertex>& stream) const;
    void AddTriangleStream(std::span<const Vertex> stream);
};

}  // namespace Platform
