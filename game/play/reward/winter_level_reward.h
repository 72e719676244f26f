// The picture of a reward object, for the events of its animation to show, fade and move.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/math.h"
#include "platform/scene/component.h"

namespace Platform {
class ClipPlayer;
class SpriteRenderer;
}  // namespace Platform

namespace Purrbit {

class WinterLevelReward final : public Component {
public:
    struct References {
        SpriteRenderer& rewardSP;
        ClipPlayer& animation;
        Color color = Color::White();
    };

    explicit WinterLevelReward(References references) : _scene(references) {}

    /// Deactivates the object.
    void SetActiveState();
    /// Plays the default clip.
    void Anim();
    /// Plays the last clip.
    void StartRewardMoveToStartAnimations();
    void SetAlphaTween(bool visible);
    void SetAlpha(bool visible);

private:
    References _scene;
};

}  // namespace Purrbit
