/*
 * Implements the handles through which game code sets up, awaits and kills tweens. `Drive` and
 * `NewSequence` create the state and give it to the scheduler, while a handle holds only a weak
 * pointer. Nearly every method goes through `State`, which is null once the tween has ended, and
 * then does nothing. A sequence takes over states that were made as tweens of their own, and
 * builds its pauses itself.
 */
#include "platform/tween/tween.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/tasks.h"
#include "platform/tween/tween_scheduler.h"

namespace Platform {

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = State()) state->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    // Checked before the state is looked up, so a bad count throws even on an ended tween.
    if (count < 1 && count != Endless) throw ArgumentError("A tween plays at least once.");
    if (const auto state = State()) {
        if (state->IsSequence() && type != LoopType::Restart) throw ArgumentError("A sequence can only restart.");
        state->loops = count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (const auto state = State()) state->unscaled = true;
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (const auto state = State()) state->id = std::move(id);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    // An empty callback is dropped here, which lets `AppendInterval` pass one.
    if (const auto state = State(); state && callback) state->onComplete.push_back(std::move(callback));
    return *this;
}

Tween Tween::OnComplete(const Tracked* owner, std::function<void()> callback) const {
    // The handle is tested when the tween completes, not now. A null owner means that the callback
    // never runs.
    return OnComplete([owner = Handle<const Tracked>(owner), callback = std::move(callback)] {
        if (owner && callback) callback();
    });
}

bool Tween::IsActive() const {
    return State() != nullptr;
}

void Tween::Kill() const {
    if (const auto state = State()) state->Cut();
}

Task<> Tween::AsTask() const {
    const auto state = State();
    return state ? state->Ended() : Tasks::Completed();
}

Tween::operator Wait() const {
    // Captures a copy of the handle, which is weak and so does not keep the tween alive while the
    // routine waits.
    return Wait::While([tween = *this] { return tween.IsActive(); });
}

std::shared_ptr<TweenState> Tween::State() const {
    const auto state = _state.lock();
    return state && state->IsActive() ? state : nullptr;
}

TweenSequence TweenSequence::Append(const Tween& tween) const {
    const auto sequence = std::dynamic_pointer_cast<SequenceState>(State());
    const auto step = tween.State();
    // If either side has ended, the other is killed too. Otherwise the step would go on playing by
    // itself, outside the sequence.
    if (!sequence || !step) {
        tween.Kill();
        Kill();
    } else if (step->loops == Endless || step->inSequence || step == sequence) {
        throw ArgumentError("A step of a sequence must have an end, and belong to no other.");
    } else {
        sequence->Append(step);
    }
    return *this;
}

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    return AppendPause(seconds, {});
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> callback) const {
    return AppendPause(0, std::move(callback));
}

TweenSequence TweenSequence::AppendPause(float seconds, std::function<void()> callback) const {
    // A motion that moves nothing and only takes time. It is not given to the scheduler: the local
    // pointer keeps it alive until `Append` hands it to the sequence.
    const auto pause = std::make_shared<MotionState>(seconds, [](float) {});
    return Append(Tween(pause).OnComplete(std::move(callback)));
}

Tween Tweens::Drive(const Tracked& target, float duration, std::function<void(float)> apply) {
    const auto motion = std::make_shared<MotionState>(duration, std::move(apply));
    // The scheduler must have the state before this returns, as the handle alone would let it be
    // destroyed.
    Engine::Instance<TweenScheduler>().Add(target, motion);
    return Tween(motion);
}

TweenSequence Tweens::NewSequence(const Tracked& owner) {
    const auto sequence = std::make_shared<SequenceState>();
    Engine::Instance<TweenScheduler>().Add(owner, sequence);
    return TweenSequence(sequence);
}

void Tweens::Kill(const Tracked& target) {
    // Without a scheduler there is nothing to kill, and none is asked for.
    if (auto* scheduler = Engine::FindInstance<TweenScheduler>()) {
        scheduler->KillIf([&target](const TweenState& tween) { return tween.target == &target; });
    }
}

void Tweens::KillById(std::string_view id) {
    if (auto* scheduler = Engine::FindInstance<TweenScheduler>(); scheduler && !id.empty()) {
        scheduler->KillIf([id](const TweenState& tween) { return tween.id == id; });
    }
}

void Tweens::SetCapacity(int tweens, int sequences) {
    Engine::Instance<TweenScheduler>().SetCapacity({tweens, sequences});
}

void Tweens::SetLogHook(std::function<bool(LogLevel, const std::string&)> hook) {
    Engine::Instance<TweenScheduler>().SetLogHook(std::move(hook));
}

}  // namespace Platform
