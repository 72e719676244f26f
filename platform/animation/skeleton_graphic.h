// Shows a skeleton on a canvas, with the rig's origin on the pivot of the object's rectangle, whose size plays no part.
// The graphic's colour tints it. It is not a raycast target until told so.
#pragma once

#include "platform/animation/skeleton.h"
#include "platform/ui/graphics/graphic.h"

namespace Platform {

class SkeletonGraphic final : public Graphic, public Skeleton {
public:
    explicit SkeletonGraphic(SkeletonData data = {});

    void Draw(Painter& painter) override;
};

}  // namespace Platform
