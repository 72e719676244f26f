// One cloud, which drifts from side to side.
#pragma once

#include <vector>

#include "game/shell/purrbit.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace Purrbit {

class CloudComponent final : public Component {
public:
    struct References {
        SpriteRenderer& sprite;
    };

    explicit CloudComponent(References references) : _sp(references.sprite) {}

    SpriteRenderer& GetSpriteRenderer() const { return _sp; }

    /// The current planet's cloud pictures.
    const std::vector<Sprite>& CloudsSprites() const { return _cloudsSprites; }
    void SetCloudsSprites(std::vector<Sprite> sprites) { _cloudsSprites = std::move(sprites); }

    void StartMove();
    /// Leaves the cloud where it is.
    void StopMove() { _drift.Kill(); }

private:
    SpriteRenderer& _sp;
    std::vector<Sprite> _cloudsSprites;
    Tween _drift;
};

}  // namespace Purrbit
