// Gives a piece of scenery one of several pictures, anew each time it is enabled.
#pragma once

#include <vector>

#include "framework/core/collections/enumerable_random.h"
#include "game/shell/purrbit.h"
#include "platform/render/sprite_renderer.h"

namespace Purrbit {

class RandomImage final : public Component {
public:
    struct References {
        SpriteRenderer& spriteRenderer;
        /// At least one.
        std::vector<Sprite> sprites;
    };

    explicit RandomImage(References references) : _references(std::move(references)) {}

private:
    void OnEnable() override {
        _references.spriteRenderer.SetSprite(EnumerableExtensions::RandomItem(_references.sprites));
    }

    References _references;
};

}  // namespace Purrbit
