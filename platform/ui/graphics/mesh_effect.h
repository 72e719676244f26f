// The base of the components that rewrite the mesh of the graphic on their object, each time it is built.
#pragma once

#include "platform/render/mesh.h"
#include "platform/ui/ui_component.h"

namespace Platform {

class MeshEffect : public UiComponent {
public:
    /// Called only while the effect is active and enabled. See `Mesh::GetTriangleStream`.
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    /// Makes the graphic, if there is one, build its mesh again.
    void SetVerticesDirty() const;

    /// An override must call these.
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace Platform
