/*
 * Runs a state machine over clips. A trigger, a call of Play or the end of a clip leads to Enter,
 * which resets the clock; once a frame Advance moves the clock, and Show turns it into a clip
 * moment and a blend weight for the target. While the component is disabled only the state and
 * clock change, and OnEnable shows them at once.
 */
#include "platform/animation/animator.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Platform {

Animator::Animator(Asset<AnimatorController> controller) {
    SetController(std::move(controller));
}

void Animator::SetController(Asset<AnimatorController> controller, float fade) {
    _controller = std::move(controller);
    if (_controller) Enter(_controller->start, fade);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!_controller) return;
    if (const auto* transition = _controller->FindTransition(trigger, _state)) Enter(transition->to, transition->fade);
}

void Animator::Play(size_t state) {
    if (!_controller || state >= _controller->states.size())
        throw IndexError(fmt::format("The animator has no state {}.", state));
    Enter(state, 0);
}

std::string_view Animator::StateName() const {
    return _controller ? _controller->states[_state].name : std::string_view();
}

std::string_view Animator::StateTag() const {
    return _controller ? _controller->states[_state].tag : std::string_view();
}

void Animator::OnEnable() {
    _everyFrame = Engine::Current().On(FramePhase::Animation, [this] { Advance(); });
    Show();
}

void Animator::OnDisable() {
    _everyFrame.Disconnect();
}

IAnimated& Animator::Target() {
    if (!_target) _target = Object().GetComponent<IAnimated>();
    if (!_target) throw StateError(fmt::format("The animator of '{}' has nothing to animate.", Object().Path()));
    return *_target;
}

void Animator::Enter(size_t state, float fade) {
    _state = state;
    _elapsed = 0;
    // What has not been on show has no pose to fade from.
    _fade = IsActiveAndEnabled() ? fade : 0;
    // Must precede Show, which replaces the picture the fade starts from.
    if (_fade > 0) Target().KeepPose();
    if (IsActiveAndEnabled()) Show();
}

void Animator::Advance() {
    if (!_controller) return;
    _elapsed += _unscaled ? Time::UnscaledDelta() : Time::Delta();

    const AnimatorController::State& state = _controller->states[_state];
    if (state.next) {
        // Clip seconds become playing seconds: a 1-second clip at speed 2 ends after 0.5. At 0.53
        // the overrun is 0.03, and the next state starts that far in, so no time is lost between
        // them.
        const double overrun = _elapsed - Target().TimingOf(state.clip).duration / state.speed;
        if (overrun >= 0) {
            // Brings the picture up to this frame, so that Enter keeps the right pose for the
            // fade.
            Show();
            Enter(*state.next, state.fade);
            _elapsed = overrun;
        }
    }
    Show();
}

void Animator::Show() {
    if (!_controller) return;
    const AnimatorController::State& state = _controller->states[_state];
    // With a fade of 0.2, 0.05 seconds in give 0.25. Without a fade the division is not reached.
    const float weight = _elapsed < _fade ? static_cast<float>(_elapsed) / _fade : 1;
    IAnimated& target = Target();
    target.ShowClip(state.clip, target.TimingOf(state.clip).MomentAfter(_elapsed * state.speed), weight);
}

}  // namespace Platform
