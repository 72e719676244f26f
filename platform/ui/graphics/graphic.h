// The base of all that a canvas draws. Its mesh is kept, and built again only when it is needed after a change. By
// itself it is a rectangle of its colour.
#pragma once

#include <memory>

#include "platform/render/mesh.h"
#include "platform/ui/ui_component.h"

namespace Platform {

class Material;
class Texture;

class Graphic : public UiComponent {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// Null is the default material.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    /// True at first, even when it is clear: turn it off for whatever lies over something that must get the pointer.
    bool IsRaycastTarget() const override { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// Null is plain white.
    virtual const Texture* MainTexture() const { return nullptr; }

    /// In the object's space, after the object's enabled `MeshEffect`s, in their order. It needs no window.
    const Mesh& GetMesh();
    bool AreVerticesDirty() const { return _verticesDirty; }
    void SetVerticesDirty() { _verticesDirty = true; }

    /// One that needs more than a mesh and a texture draws by itself, in place of this.
    void Draw(Painter& painter) override;

protected:
    /// Fills the empty mesh. The graphic's colour shows only as far as it is put into the vertices.
    virtual void PopulateMesh(Mesh& mesh);
    void OnRectChanged() override { SetVerticesDirty(); }

    /// Sets a field on which the mesh depends.
    template <class T>
    void SetAndRebuild(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetVerticesDirty();
    }

private:
    Color _color = Color::White();
    std::shared_ptr<Material> _material;
    Mesh _mesh;
    bool _raycastTarget = true;
    bool _verticesDirty = true;
};

}  // namespace Platform
