/*
 * Drives the gray blend of one `BW`, either at once or by a fade that a routine steps frame by
 * frame. Each new fade stops the one before it, so two never write the intensity in turn. Only a
 * fade that runs to its end updates `_beforeValue`; the instant setters leave it alone.
 */
#include "game/play/scenery/black_white_effect.h"

#include "game/play/scenery/bw.h"
#include "platform/runtime/time.h"

namespace Purrbit {
namespace {

constexpr float Colour = 0;
constexpr float Gray = 1;
constexpr float FadePerSecond = 2.1f;

}  // namespace

void BlackWhiteEffect::SetBlackCor() {
    StartFade(Gray, Colour);
}

void BlackWhiteEffect::SetWhiteCor() {
    StartFade(Colour, Gray);
}

void BlackWhiteEffect::SetWhite() {
    _bw.SetIntensity(Colour);
}

void BlackWhiteEffect::SetBefore() {
    _bw.SetIntensity(_beforeValue);
}

void BlackWhiteEffect::SetBWEffect(bool black) {
    _bw.SetIntensity(black ? Gray : Colour);
}

void BlackWhiteEffect::StartFade(float from, float to) {
    // A fade the other way that has only just begun would otherwise have the last word.
    _fade.Stop();
    _fade = StartRoutine(SetBWEffectCor(from, to));
}

Routine BlackWhiteEffect::SetBWEffectCor(float from, float to) {
    if (_bw.Intensity() == to) co_return;
    for (float t = 0; t < 1;) {
        _bw.SetIntensity(Lerp(from, to, t));
        t += Time::UnscaledDelta() * FadePerSecond;
        co_yield Wait::Frame();
    }
    _beforeValue = to;
    // The loop writes only values for t below 1, so the exact end value is set here.
    _bw.SetIntensity(to);
}

}  // namespace Purrbit
