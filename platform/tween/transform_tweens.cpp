/*
 * Builds the transform tweens from pairs of getter and setter, so that world and local versions
 * share their code. Tweens with a fixed end value go through `To` or `Turn` and return a
 * `ValueTween`, whose start can still be replaced by `From`. Those that are relative to the start
 * or follow a path go through `Follow`, which returns a plain `Tween`. Either way the object is
 * captured by reference and is also the target, so the tween must not outlive it.
 */
#include "platform/tween/transform_tweens.h"

namespace Platform::Tweens {
namespace {

template <class T>
struct Property {
    T (SceneObject::*get)() const;
    void (SceneObject::*set)(T);
};

constexpr Property<Vector3> WorldPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property<Vector3> LocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property<Vector3> LocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Property<float> WorldRotation{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Property<float> LocalRotation{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};

constexpr int AxisX = 0;
constexpr int AxisY = 1;

/// Sets the property to `path(start, progress)`, where `start` is its value at the first step.
template <class T, class Path>
Tween Follow(SceneObject& object, Property<T> property, float duration, Path path) {
    // The start lives inside the callback, empty until the first step fills it. The callback is
    // therefore mutable, and later loops reuse the same start.
    return Drive(object, duration,
                 [&object, property, path = std::move(path), start = std::optional<T>()](float progress) mutable {
                     if (!start) start = (object.*property.get)();
                     (object.*property.set)(path(*start, progress));
                 });
}

// Reads the whole position anew at each step and replaces one coordinate, so an X tween and a Y
// tween can run on one object together. Caching the point would undo the other's work.
ValueTween<float> MoveAlong(SceneObject& object, Property<Vector3> position, int axis, float end, float duration) {
    const auto get = [&object, position, axis] { return (object.*position.get)()[axis]; };
    const auto set = [&object, position, axis](float value) {
        Vector3 point = (object.*position.get)();
        point[axis] = value;
        (object.*position.set)(point);
    };
    return To(object, get, set, end, duration);
}

ValueTween<float> Turn(SceneObject& object, Property<float> rotation, float degrees, float duration, RotateMode mode) {
    if (mode == RotateMode::FullTurns) return To(object, rotation.get, rotation.set, degrees, duration);

    // The callback owns the range and the returned handle only observes it, so `From` can set the
    // start for as long as the tween lives.
    const auto range = std::make_shared<ValueTween<float>::Range>();
    range->set = std::bind_front(rotation.set, &object);
    // Going from 350 to 10 degrees, the difference is 20: the first step sets 10 - 20 = -10, the
    // same angle as 350, and the last sets exactly 10.
    const auto apply = [&object, rotation, range, degrees](float progress) {
        if (!range->from) range->from = (object.*rotation.get)();
        // Measured back from the end, so that the angle ends as it was asked for.
        range->set(degrees - DeltaAngle(*range->from, degrees) * (1 - progress));
    };
    return {Drive(object, duration, apply), range};
}

/// The share of a punch's strength over time: out to 1, to and fro ever more weakly and slowly, and back to 0.
struct PunchShape {
    int swings;
    float elasticity;

    // The share reached at the end of a swing. Swing -1 stands for the start and the last swing
    // leads home, so both give 0. With 5 swings and elasticity 1 the turning points are 1, -0.8,
    // 0.6, -0.4 and 0.
    float Turning(int swing) const {
        if (swing < 0 || swing == swings - 1) return 0;
        const float left = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        return swing % 2 == 0 ? left : -left * elasticity;
    }

    // Finds the swing that `t` falls in by taking off the length of each earlier one. Five swings
    // last 1 + 2 + 3 + 4 + 5 = 15 beats, so the first ends at t = 1/15.
    float At(float t) const {
        // Swing n lasts n + 1 beats.
        float beats = t * static_cast<float>(swings * (swings + 1)) / 2;
        for (int swing = 0; swing < swings; ++swing) {
            const auto length = static_cast<float>(swing + 1);
            if (beats < length) {
                return LerpUnclamped(Turning(swing - 1), Turning(swing), Evaluate(Ease::OutQuad, beats / length));
            }
            beats -= length;
        }
        // At t = 1 no beats are left over for any swing, and the exact 0 brings the scale back to
        // its start.
        return 0;
    }
};

}  // namespace

ValueTween<Vector3> Move(SceneObject& object, Vector3 end, float duration) {
    return To(object, WorldPosition.get, WorldPosition.set, end, duration);
}

ValueTween<Vector3> LocalMove(SceneObject& object, Vector3 end, float duration) {
    return To(object, LocalPosition.get, LocalPosition.set, end, duration);
}

ValueTween<float> MoveX(SceneObject& object, float end, float duration) {
    return MoveAlong(object, WorldPosition, AxisX, end, duration);
}

ValueTween<float> MoveY(SceneObject& object, float end, float duration) {
    return MoveAlong(object, WorldPosition, AxisY, end, duration);
}

ValueTween<float> LocalMoveX(SceneObject& object, float end, float duration) {
    return MoveAlong(object, LocalPosition, AxisX, end, duration);
}

ValueTween<float> LocalMoveY(SceneObject& object, float end, float duration) {
    return MoveAlong(object, LocalPosition, AxisY, end, duration);
}

Tween LocalJump(SceneObject& object, Vector3 end, float power, float duration) {
    return Follow(object, LocalPosition, duration, [end, power](Vector3 start, float progress) {
        // Only the arc is clamped. When a back ease leaves the range from 0 to 1, the object moves
        // on along the straight line without dipping below it.
        const float t = Clamp01(progress);
        return glm::mix(start, end, progress) + Vector3(0, 4 * t * (1 - t) * power, 0);
    });
}

ValueTween<float> Rotate(SceneObject& object, float degrees, float duration, RotateMode mode) {
    return Turn(object, WorldRotation, degrees, duration, mode);
}

ValueTween<float> LocalRotate(SceneObject& object, float degrees, float duration, RotateMode mode) {
    return Turn(object, LocalRotation, degrees, duration, mode);
}

// The angle is added without wrapping, so 720 makes two full turns.
Tween LocalRotateBy(SceneObject& object, float degrees, float duration) {
    return Follow(object, LocalRotation, duration,
                  [degrees](float start, float progress) { return start + degrees * progress; });
}

ValueTween<Vector3> Scale(SceneObject& object, Vector3 end, float duration) {
    return To(object, LocalScale.get, LocalScale.set, end, duration);
}

Tween PunchScale(SceneObject& object, Vector3 strength, float duration, int vibrato, float elasticity) {
    constexpr int OutAndBack = 2;
    // The product is cut to a whole number: 10 a second over 0.25 seconds gives 2. A single swing
    // would be both first and last, and so would never leave 0.
    const int swings = std::max(OutAndBack, static_cast<int>(static_cast<float>(vibrato) * duration));
    const PunchShape shape{swings, Clamp01(elasticity)};
    const auto path = [strength, shape](Vector3 start, float progress) {
        return start + strength * shape.At(progress);
    };
    // The shape eases each swing itself. The default ease on top would distort their timing.
    return Follow(object, LocalScale, duration, path).SetEase(Ease::Linear);
}

}  // namespace Platform::Tweens
