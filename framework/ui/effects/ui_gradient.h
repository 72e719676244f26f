// Multiplies a blend of four colours into the graphic on its object.
//
// Each colour lands at the corner opposite to its name: `TopLeft` at the lower right, `BottomRight` at the upper left.
// The colours of the skies are chosen for that.
#pragma once

#include <span>

#include "framework/core/quorvel.h"
#include "platform/ui/graphics/mesh_effect.h"

namespace Quorvel {

class UIGradient final : public MeshEffect {
public:
    Color TopLeft() const { return _lowerRight; }
    void SetTopLeft(Color color) { Set(_lowerRight, color); }
    Color TopRight() const { return _lowerLeft; }
    void SetTopRight(Color color) { Set(_lowerLeft, color); }
    Color BottomLeft() const { return _upperRight; }
    void SetBottomLeft(Color color) { Set(_upperRight, color); }
    Color BottomRight() const { return _upperLeft; }
    void SetBottomRight(Color color) { Set(_upperLeft, color); }

    void ModifyMesh(Mesh& mesh) override { ModifyVertices(mesh.vertices); }
    /// The blend spans the bounds of the vertices. Nothing happens unless the effect is active and enabled.
    void ModifyVertices(std::span<Vertex> vertices) const;

    /// The bounds of one vertex or more.
    static Rect GetTopAndBottomPosition(std::span<const Vertex> vertices);

private:
    void Set(Color& corner, Color color);

    Color _lowerLeft = Color::Black();
    Color _lowerRight = Color::White();
    Color _upperLeft = Color::Black();
    Color _upperRight = Color::White();
};

}  // namespace Quorvel
