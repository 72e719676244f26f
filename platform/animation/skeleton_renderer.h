// Shows a skeleton in the world, with the rig's origin on the object.
//
//     const SkeletonData saw = SkeletonData::Get("saw");
//     object.AddComponent<SkeletonRenderer>(saw, sortingOrder);
//     object.AddComponent<Animator>(saw.rig->GetController());
#pragma once

#include "platform/animation/skeleton.h"
#include "platform/render/renderer.h"

namespace Platform {

class SkeletonRenderer final : public Renderer, public Skeleton {
public:
    explicit SkeletonRenderer(SkeletonData data = {}, int sortingOrder = 0);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Rect Bounds() const override;
    void Draw(Painter& painter) override;

private:
    Matrix RigToWorld() const;

    Color _color = Color::White();
};

}  // namespace Platform
