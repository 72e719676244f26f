#include "platform/runtime/time.h"

#include <algorithm>

#include "platform/runtime/engine.h"

namespace Platform::Time {
namespace {

FrameTiming& Timing() {
    return Engine::Current().Timing();
}

const IClock& Clock() {
    return Engine::Current().Clock();
}

}  // namespace

float Delta() {
    return static_cast<float>(Timing().delta);
}

float UnscaledDelta() {
    return static_cast<float>(Timing().unscaledDelta);
}

double Now() {
    return Timing().now;
}

double UnscaledNow() {
    return Timing().unscaledNow;
}

double Real() {
    return ToSeconds(Clock().Steady() - Timing().engineStart);
}

float Scale() {
    return Timing().scale;
}

void SetScale(float scale) {
    Timing().scale = std::max(0.0f, scale);
}

int64_t Frame() {
    return Timing().frame;
}

DateTime UtcNow() {
    return Clock().UtcNow();
}

DateTime LocalNow() {
    return ToLocal(UtcNow());
}

DateTime ToLocal(DateTime utc) {
    return utc + Clock().UtcOffset(utc);
}

DateTime ToUtc(DateTime local) {
    // The offset depends on the answer, so it is looked up at a first guess.
    const DateTime guess = local - Clock().UtcOffset(local);
    return local - Clock().UtcOffset(guess);
}

TimeSpan SinceBoot() {
    return Clock().SinceBoot();
}

}  // namespace Platform::Time
