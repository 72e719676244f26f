// What a particle system emits, and how its particles move. Lengths are in the units of the system's object, times in
// seconds, and angles in degrees.
#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/tween/curve.h"
#include "platform/tween/gradient.h"

namespace Platform {

/// Each particle draws its own value between the two. One number is a range too.
struct FloatRange {
    float min = 0;
    float max = 0;

    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}
};

struct ParticleSettings {
    /// Each particle shows one of them.
    std::vector<Sprite> sprites;

    /// Emitted at once by `Play`.
    int burst = 0;
    /// Emitted per second, for `duration` or, when looping, until stopped.
    float rate = 0;
    float duration = 1;
    bool loop = false;
    /// `Play` starts as if the system had already been running for a particle's lifetime.
    bool prewarm = false;
    bool playOnEnable = false;
    int maxParticles = 200;

    /// The box round the object in which particles start.
    Vector2 area{0, 0};
    FloatRange lifetime = 1;
    FloatRange direction{0, 360};
    FloatRange speed = 0;
    /// Downward acceleration.
    float gravity = 0;
    /// The rate, per second, at which speed dies away.
    float drag = 0;

    /// The width of the sprite.
    FloatRange size = 1;
    FloatRange rotation = 0;
    /// Per second.
    FloatRange spin = 0;
    /// Each particle takes its colour from a random place in it.
    Gradient startColors;

    /// Factors, from birth, 0, to death, 1.
    Curve sizeOverLife{{0, 1}};
    Gradient colorOverLife;

    /// Particles move with the object. Otherwise they stay where they were emitted, and fall towards the world's down.
    bool followsObject = false;
    bool unscaledTime = false;
};

}  // namespace Platform
