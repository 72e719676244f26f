// Gives a piece of scenery one of several pictures, anew each time it is enabled.
#pragma once

#include <vector>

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
    /// An empty list is an `IndexError`, "Array is empty!".
    void OnEnable() override;

    References _references;
};

}  // namespace Purrbit
