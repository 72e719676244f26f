/*
 * Rebuilds an image's triangles so that only the part on one side of a line is left. A new line
 * marks the vertices dirty; `ModifyMesh` then copies the mesh out, treats each triangle by how
 * many of its corners are visible, and writes back what survives. New corners come from
 * `MakeVertex`, which blends between the ends of an edge, so the picture is cropped and not
 * squeezed.
 */
#include "framework/ui/effects/ui_mesh_slicer.h"

#include <algorithm>
#include <array>

#include "framework/engine/math/math_3d.h"
#include "framework/engine/math/math_extensions.h"
#include "platform/runtime/errors.h"
#include "platform/ui/graphics/sprite_image.h"

namespace Quorvel {
namespace {

using MathExtensions::ToXY0;

constexpr size_t TriangleSize = 3;
constexpr float RightAngle = 90;

Vector2 Direction(float degrees) {
    return MathExtensions::GetRotated({1, 0}, degrees);
}

}  // namespace

void UIMeshSlicer::SetSliceLocal(Vector2 point, float degrees) {
    // Setting the same line again, even in every frame, asks for no rebuild.
    if (point == _sliceLocalPosition && degrees == _sliceLocalAngle) return;
    _sliceLocalPosition = point;
    _sliceLocalAngle = degrees;
    SetVerticesDirty();
}

void UIMeshSlicer::ModifyMesh(Mesh& mesh) {
    const auto* image = Object().GetComponent<SpriteImage>();
    if (!image) throw NullError("The slicer on '" + Object().Path() + "' has no image to cut.");
    if (image->Type() != ImageType::Simple) return;

    mesh.GetTriangleStream(_verticesSrc);
    _verticesDst.clear();
    // At the initial 90 degrees this points along 0 degrees, (1, 0), or with `_invert` along 180
    // degrees, (-1, 0).
    const Vector2 keptSide = Direction(_sliceLocalAngle + (_invert ? RightAngle : -RightAngle));
    for (size_t first = 0; first < _verticesSrc.size(); first += TriangleSize) {
        Clip(Triangle(&_verticesSrc[first], TriangleSize), keptSide);
    }
    mesh.Clear();
    mesh.AddTriangleStream(_verticesDst);
}

void UIMeshSlicer::Clip(Triangle triangle, Vector2 keptSide) {
    std::array<bool, TriangleSize> visible{};
    std::ranges::transform(triangle, visible.begin(), [&](const Vertex& vertex) {
        // A vertex exactly on the line counts as visible.
        return glm::dot(vertex.position - _sliceLocalPosition, keptSide) >= 0;
    });
    const auto firstThatIs = [&visible](bool state) {
        return static_cast<size_t>(std::ranges::find(visible, state) - visible.begin());
    };

    // With the initial line, the corners (-1, 0), (1, 0) and (1, 1) give products of -1, 1 and 1:
    // two are visible, and the hidden one is index 0.
    switch (std::ranges::count(visible, true)) {
        case 0: break;
        case 1: ClipTriangle1(triangle, firstThatIs(true)); break;
        case 2: ClipTriangle2(triangle, firstThatIs(false)); break;
        default: _verticesDst.insert(_verticesDst.end(), triangle.begin(), triangle.end());
    }
}

void UIMeshSlicer::ClipTriangle1(Triangle triangle, size_t visible) {
    const Vertex& kept = triangle[visible];
    const Vertex& next = triangle[(visible + 1) % TriangleSize];
    const Vertex& previous = triangle[(visible + 2) % TriangleSize];
    _verticesDst.insert(_verticesDst.end(), {kept, MakeVertex(kept, next), MakeVertex(kept, previous)});
}

void UIMeshSlicer::ClipTriangle2(Triangle triangle, size_t hidden) {
    const Vertex& next = triangle[(hidden + 1) % TriangleSize];
    const Vertex& previous = triangle[(hidden + 2) % TriangleSize];
    const Vertex nextCut = MakeVertex(next, triangle[hidden]);
    const Vertex previousCut = MakeVertex(previous, triangle[hidden]);
    // Four corners remain, so it takes two triangles, which share the edge from `next` to
    // `previousCut`.
    _verticesDst.insert(_verticesDst.end(), {next, nextCut, previousCut, previous, next, previousCut});
}

Vertex UIMeshSlicer::MakeVertex(const Vertex& visible, const Vertex& hidden) const {
    const Vector2 edge = hidden.position - visible.position;
    const auto crossing = Math3D::LineLineIntersection(ToXY0(visible.position), ToXY0(edge), ToXY0(_sliceLocalPosition),
                                                       ToXY0(Direction(_sliceLocalAngle)));
    // Then the edge runs along the line, or is tiny: either way its hidden end is as good as on the line.
    if (!crossing) return hidden;

    const Vector2 position = *crossing;
    // 0 at the visible end, 1 at the hidden one. From (1, 0) to (-1, 0) the initial line crosses
    // at (0, 0), so it is 1 / 2 = 0.5.
    const float t = glm::distance(position, visible.position) / glm::length(edge);
    return {position, Lerp(visible.uv, hidden.uv, t),
            ToColor32(Lerp(ToColor(visible.color), ToColor(hidden.color), t))};
}

}  // namespace Quorvel
