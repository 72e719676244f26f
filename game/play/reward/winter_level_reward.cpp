/*
 * Small steps on one reward sprite and its clips, each complete in itself, so that they can be
 * called in the order an animation needs.
 */
#include "game/play/reward/winter_level_reward.h"

#include "platform/animation/clip_player.h"
#include "platform/render/sprite_tweens.h"
#include "platform/runtime/errors.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

/// Unscaled, like the rest of the reward window, which opens over a stopped game.
constexpr float FadeSeconds = 0.15f;

float AlphaOf(bool visible) {
    return visible ? 1.0f : 0.0f;
}

}  // namespace

void WinterLevelReward::SetActiveState() {
    Object().SetActive(false);
}

void WinterLevelReward::Anim() {
    _scene.animation.Play();
}

void WinterLevelReward::StartRewardMoveToStartAnimations() {
    const std::vector<std::string> clips = _scene.animation.ClipNames();
    // `back()` on an empty list would be undefined behaviour.
    if (clips.empty()) throw StateError(Object().Path() + " has no clip to move the reward with");
    _scene.animation.Play(clips.back());
}

void WinterLevelReward::SetAlphaTween(bool visible) {
    // Gives no starting value, unlike the slides and pops elsewhere that set one with `From`.
    Tweens::Fade(_scene.rewardSP, AlphaOf(visible), FadeSeconds).SetUnscaled();
}

void WinterLevelReward::SetAlpha(bool visible) {
    // Takes effect at once and writes the whole colour, so the configured tint replaces whatever
    // the sprite had.
    _scene.rewardSP.SetColor(_scene.color.WithAlpha(AlphaOf(visible)));
}

}  // namespace Purrbit
