/*
 * Holds the running tweens and plays them once a frame, in the `Tweens` phase. Ending a tween only
 * marks it: the entry stays in the list until the whole pass is over, so tweens can be killed from
 * within callbacks. Then the ended ones are removed, their waiters resumed and the rest counted.
 */
#include "platform/tween/tween_scheduler.h"

#include <algorithm>

#include "platform/runtime/engine.h"

namespace Platform {
namespace {

// An exception from a tween ends that tween alone and is logged. The others still get their step.
void PlayFrame(TweenState& tween) {
    const FrameTiming& timing = Engine::Current().Timing();
    double seconds = tween.unscaled ? timing.unscaledDelta : timing.delta;
    try {
        tween.Play(seconds);
    } catch (...) {
        tween.Cut();
        Log::Exception(std::current_exception());
    }
}

}  // namespace

TweenScheduler::TweenScheduler() : _everyFrame(Engine::Current().On(FramePhase::Tweens, [this] { PlayAll(); })) {}

void TweenScheduler::Add(const Tracked& target, std::shared_ptr<TweenState> tween) {
    tween->target = &target;
    target.Own(Connection(tween));
    _tweens.push_back(std::move(tween));
}

void TweenScheduler::KillIf(const std::function<bool(const TweenState&)>& matches) {
    for (const auto& tween : _tweens) {
        if (matches(*tween)) tween->Cut();
    }
}

void TweenScheduler::PlayAll() {
    // By index: callbacks make tweens, which begin in the next frame.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // The reference is to the state and not to the list's element, so it holds when a callback
        // adds tweens and the list grows. Steps of a sequence are skipped, as the sequence plays
        // them on its own clock.
        if (TweenState& tween = *_tweens[i]; tween.IsActive() && !tween.inSequence) PlayFrame(tween);
    }
    DropEnded();
    CheckCapacity();
}

void TweenScheduler::DropEnded() {
    // Collected first and resumed after the removal, since resumed code may add tweens to the
    // list.
    std::vector<std::shared_ptr<TweenState>> ended;
    std::erase_if(_tweens, [&ended](const auto& tween) {
        if (!tween->IsActive()) ended.push_back(tween);
        return !tween->IsActive();
    });
    // Not at the kill itself, which may come from the middle of the target's destruction.
    for (const auto& tween : ended) tween->ResumeWaiters();
}

void TweenScheduler::CheckCapacity() {
    Census playing;
    for (const auto& tween : _tweens) ++(tween->IsSequence() ? playing.sequences : playing.tweens);

    const bool over = playing.tweens > _capacity.tweens || playing.sequences > _capacity.sequences;
    // Warns only on crossing the limit. With a capacity of 200, the 201st tween warns and further
    // ones are silent until the count has been back at 200 or less.
    if (std::exchange(_overCapacity, over) || !over) return;
    const std::string message = fmt::format("{} tweens and {} sequences are playing, over the capacity of {} and {}.",
                                            playing.tweens, playing.sequences, _capacity.tweens, _capacity.sequences);
    if (!_logHook || _logHook(LogLevel::Warning, message)) Log::Warning(message);
}

}  // namespace Platform
