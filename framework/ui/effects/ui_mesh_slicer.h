// Cuts the simple image on its object along a straight line, and keeps what lies to the right of the line's direction.
// A sliced or filled image stays whole.
#pragma once

#include <span>
#include <vector>

#include "framework/core/quorvel.h"
#include "platform/ui/graphics/mesh_effect.h"

namespace Quorvel {

class UIMeshSlicer final : public MeshEffect {
public:
    /// `invert` keeps the other side.
    explicit UIMeshSlicer(bool invert = false) : _invert(invert) {}

    /// A point of the line in the object's space, and its direction. At first it runs upward through the origin.
    void SetSliceLocal(Vector2 point, float degrees);

    void ModifyMesh(Mesh& mesh) override;

private:
    using Triangle = std::span<const Vertex, 3>;

    void Clip(Triangle triangle, Vector2 keptSide);
    /// Of a triangle with one visible vertex, and of one with two.
    void ClipTriangle1(Triangle triangle, size_t visible);
    void ClipTriangle2(Triangle triangle, size_t hidden);
    /// The vertex where the line crosses that edge.
    Vertex MakeVertex(const Vertex& visible, const Vertex& hidden) const;

    Vector2 _sliceLocalPosition{0, 0};
    float _sliceLocalAngle = 90;
    bool _invert;
    /// Triangle streams, kept for their memory.
    std::vector<Vertex> _verticesSrc;
    std::vector<Vertex> _verticesDst;
};

}  // namespace Quorvel
