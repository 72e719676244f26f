// Repeats the picture of the object's renderer by the size that the renderer has when it wakes. The picture must be a
// repeating texture of its own, and not part of an atlas.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Quorvel {

class TextureTiling final : public Component {
public:
    /// The world size that one repeat covers.
    explicit TextureTiling(Vector2 textureSize = {1, 1}) : _textureSize(textureSize) {}

    void ApplyToMaterial();

private:
    void Awake() override { ApplyToMaterial(); }

    Vector2 _textureSize;
};

}  // namespace Quorvel
