#include "platform/ui/graphics/graphic.h"

#include "platform/render/painter.h"
#include "platform/ui/graphics/mesh_effect.h"

namespace Platform {

void Graphic::SetColor(Color color) {
    SetAndRebuild(_color, color);
}

const Mesh& Graphic::GetMesh() {
    if (std::exchange(_verticesDirty, false)) {
        _mesh.Clear();
        PopulateMesh(_mesh);
        for (MeshEffect* effect : Object().GetComponents<MeshEffect>()) {
            if (effect->IsActiveAndEnabled()) effect->ModifyMesh(_mesh);
        }
    }
    return _mesh;
}

void Graphic::Draw(Painter& painter) {
    // Without a graphics card even clear pixels cost time, and a tap area covers the screen.
    if (_color.a <= 0) return;
    // Building the mesh may change the texture.
    const Mesh& mesh = GetMesh();
    if (!mesh.IsEmpty()) painter.Draw(mesh, Object().LocalToWorld(), {MainTexture(), _material.get()});
}

void Graphic::PopulateMesh(Mesh& mesh) {
    mesh.AddQuad(GetRectTransform().LocalRect(), {{0, 0}, {1, 1}}, ToColor32(_color));
}

}  // namespace Platform
