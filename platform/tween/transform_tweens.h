// Tweens of a scene object's position, rotation and scale. The object is their target, and durations are seconds.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"

namespace Platform {

/// `Shortest` turns by at most half a circle; `FullTurns` takes the angles as they are, so 720 from 0 is two turns.
enum class RotateMode { Shortest, FullTurns };

namespace Tweens {

ValueTween<Vector3> Move(SceneObject& object, Vector3 end, float duration);
ValueTween<Vector3> LocalMove(SceneObject& object, Vector3 end, float duration);

/// These leave the other axes to whoever else moves them.
ValueTween<float> MoveX(SceneObject& object, float end, float duration);
ValueTween<float> MoveY(SceneObject& object, float end, float duration);
ValueTween<float> LocalMoveX(SceneObject& object, float end, float duration);
ValueTween<float> LocalMoveY(SceneObject& object, float end, float duration);

/// One arc to `end`, which halfway is `power` above the straight line.
Tween LocalJump(SceneObject& object, Vector3 end, float power, float duration);

ValueTween<float> Rotate(SceneObject& object, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
ValueTween<float> LocalRotate(SceneObject& object, float degrees, float duration,
                              RotateMode mode = RotateMode::Shortest);
/// Turns on by `degrees` from the present rotation.
Tween LocalRotateBy(SceneObject& object, float degrees, float duration);

ValueTween<Vector3> Scale(SceneObject& object, Vector3 end, float duration);

/// Adds `strength` to the scale and springs back to where it began, in `vibrato` swings a second and at least one out
/// and one back. `elasticity`, from 0 to 1, is how far it swings past the start.
Tween PunchScale(SceneObject& object, Vector3 strength, float duration, int vibrato, float elasticity);

}  // namespace Tweens
}  // namespace Platform
