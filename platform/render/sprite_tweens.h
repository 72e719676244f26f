// Tweens of a sprite in the world. The renderer is their target.
#pragma once

#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace Platform::Tweens {

inline ValueTween<float> Fade(SpriteRenderer& sprite, float alpha, float duration) {
    return To<float>(
        sprite, [&sprite] { return sprite.GetColor().a; },
        [&sprite](float value) { sprite.SetColor(sprite.GetColor().WithAlpha(value)); }, alpha, duration);
}

}  // namespace Platform::Tweens
