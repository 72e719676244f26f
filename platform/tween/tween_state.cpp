/*
 * Plays tweens, in which a caller hands `Play` a frame's seconds and every layer subtracts what it
 * uses. `Play` repeats `PlayLoop` and `RewindLoop` until the loops are done, the time is used up
 * or the tween is cut. A motion turns its elapsed time into an eased value, while a sequence
 * passes the same `seconds` on from step to step, so that time left by one step starts the next in
 * the same frame.
 */
#include "platform/tween/tween_state.h"

#include <algorithm>

namespace Platform {

// With `loops` 2, a motion of 1 second and 2.5 seconds given, the first loop leaves 1.5 and the
// second 0.5. That rest stays in `seconds` for the caller. A negative `loops` is not met by the
// count, so such a tween goes on until it is cut.
bool TweenState::Play(double& seconds) {
    double atLoopStart = seconds;
    while (PlayLoop(seconds) && IsActive()) {
        if (++_loop == loops) {
            Complete();
            return true;
        }
        RewindLoop();
        // Loops that take no time would never use the frame up.
        if (std::exchange(atLoopStart, seconds) == seconds) break;
    }
    return false;
}

void TweenState::Rewind() {
    _loop = 0;
    RewindLoop();
}

Task<> TweenState::Ended() {
    if (!_ended) _ended.emplace();
    return _ended->GetTask();
}

void TweenState::ResumeWaiters() const {
    if (_ended) _ended->SetResult();
}

void TweenState::Complete() {
    // A step must stay active after its end, because `SequenceState::PlayLoop` cuts the whole
    // sequence once a step is inactive, and a looping sequence plays its steps again.
    if (!inSequence) Cut();
    // The copy keeps the walk valid when a callback changes `onComplete`.
    for (const auto& callback : std::vector(onComplete)) RunGuarded(callback);
    ResumeWaiters();
}

MotionState::MotionState(float duration, std::function<void(float)> apply)
    : _duration(duration > 0 ? duration : 0), _apply(std::move(apply)) {}

bool MotionState::PlayLoop(double& seconds) {
    const double left = _duration - _elapsed;
    const bool ends = seconds >= left;
    // While its time stands still a tween leaves the value to others.
    if (!ends && seconds <= 0) return false;

    _elapsed = ends ? _duration : _elapsed + seconds;
    seconds = ends ? seconds - left : 0;
    _apply(Progress());
    return ends;
}

float MotionState::Progress() const {
    // A motion without duration is at its end at once, which also avoids dividing zero by zero.
    const float t = _duration > 0 ? static_cast<float>(_elapsed / _duration) : 1;
    if (loopType == LoopType::Incremental) return static_cast<float>(Loop()) + Evaluate(ease, t);
    // Loops count from 0, so loops 1, 3 and so on run back: at t = 0.25 they evaluate the ease at
    // 0.75.
    const bool backwards = loopType == LoopType::Yoyo && Loop() % 2 == 1;
    return Evaluate(ease, backwards ? 1 - t : t);
}

void SequenceState::Append(std::shared_ptr<TweenState> step) {
    step->inSequence = true;
    _steps.push_back(std::move(step));
}

bool SequenceState::PlayLoop(double& seconds) {
    for (; _next < _steps.size(); ++_next) {
        // This is checked again before every step, since callbacks of the step before may have cut
        // any of them.
        if (!std::ranges::all_of(_steps, &TweenState::IsActive)) Cut();
        if (!IsActive() || !_steps[_next]->Play(seconds)) return false;
    }
    return true;
}

void SequenceState::RewindLoop() {
    _next = 0;
    for (const auto& step : _steps) step->Rewind();
}

void SequenceState::OnCut() {
    for (const auto& step : _steps) step->Cut();
}

}  // namespace Platform
