/*
 * Paints the skeleton through the object's transform alone, since the pieces are in canvas units
 * already.
 */
#include "platform/animation/skeleton_graphic.h"

#include "platform/scene/scene_object.h"

namespace Platform {

SkeletonGraphic::SkeletonGraphic(SkeletonData data) : Skeleton(std::move(data)) {
    SetRaycastTarget(false);
}

void SkeletonGraphic::Draw(Painter& painter) {
    Paint(painter, Object().LocalToWorld(), GetColor(), GetMaterial().get());
}

}  // namespace Platform
