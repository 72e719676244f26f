// The views that the run opens over its main screen: the revival's countdown, the enemy card, the checkpoint's
// banner and the tablet of a closed planet. Each is on a canvas of its own and starts hidden.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/scene_object.h"

namespace Platform {
class Animator;
class SkeletonGraphic;
}  // namespace Platform

namespace Purrbit {

class CheckpointView;
class CountdownView;
class EnemyPopupInfoView;
class TabletView;

CountdownView& AddCountdownView(SceneObject& parent);
EnemyPopupInfoView& AddEnemyPopupInfoView(SceneObject& parent);
CheckpointView& AddCheckpointView(SceneObject& parent);
/// Lowered out of sight.
TabletView& AddTabletView(SceneObject& parent);

/// The reward window's parts: the gift, which the planet changer dresses, on a panel that scales in and out, and the
/// line that asks for the tap. The window starts hidden.
struct RewardWindow {
    SceneObject& window;
    SceneObject& panel;
    SkeletonGraphic& gift;
    Animator& giftAnimator;
    SceneObject& prompt;
};

RewardWindow AddRewardWindow(SceneObject& parent);

}  // namespace Purrbit
