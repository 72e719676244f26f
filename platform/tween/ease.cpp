/*
 * Turns linear progress into eased progress, with each curve written only as its ease-in and the
 * other forms mirrored from it.
 */
#include "platform/tween/ease.h"

namespace Platform {
namespace {

using EaseIn = float (*)(float);

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    // Makes the dip a tenth of the way.
    constexpr float Pull = 1.70158f;
    return t * t * ((Pull + 1) * t - Pull);
}

float Out(EaseIn in, float t) {
    return 1 - in(1 - t);
}

// The first half is the ease-in at half size, the second the ease-out. Quad at 0.75 takes Out at
// 0.5, which is 0.75, and gives (1 + 0.75) / 2 = 0.875.
float InOut(EaseIn in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : (1 + Out(in, 2 * t - 1)) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return Quad(t);
        case Ease::Unset:
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(Back, t);
    }
    return t;
}

}  // namespace Platform
