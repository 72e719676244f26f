// Values that move by themselves. A tween plays from the moment it is made, and is set up by chained calls:
//
//     Tweens::Scale(panel, Vector3(1), 0.3f).From(Vector3(0)).SetEase(Ease::OutBack).OnComplete(this, &Card::Open);
//     co_await Tweens::MoveX(door, 4, 0.5f).SetUnscaled();  // in a routine: co_yield
//
// It reads its start value at its first step, runs on inactive objects too, and ends with its target. Of two tweens on
// one value the later writes last. Those of a scene object's transform are in transform_tweens.h.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/log.h"
#include "platform/runtime/math.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"
#include "platform/tween/ease.h"

namespace Platform {

class TweenState;

/// `Yoyo` plays every second loop backwards; `Incremental` starts each loop where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

/// A handle: copies are the same tween, and dropping one does not stop it. On an empty or ended one nothing has effect.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    /// Plays it `count` times in all, or `Endless`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Makes it go on whatever the time scale.
    Tween SetUnscaled() const;
    /// A name to kill it by.
    Tween SetId(std::string id) const;

    /// Adds a callback for when the tween has reached its end. A killed tween calls none.
    Tween OnComplete(std::function<void()> callback) const;
    /// The same, unless `owner` has ended by then.
    Tween OnComplete(const Tracked* owner, std::function<void()> callback) const;

    template <std::derived_from<Tracked> Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Tween OnComplete(Owner* owner, Method method) const {
        return OnComplete(owner, [owner, method] { (owner->*method)(); });
    }

    /// True until it has completed or been killed.
    bool IsActive() const;
    /// Stops it where it is.
    void Kill() const;

    /// Succeeds when the tween has completed, or in the first tween step after it was killed.
    Task<> AsTask() const;
    auto operator co_await() const { return AsTask().operator co_await(); }
    /// For a routine: waits until the tween has completed or been killed.
    operator Wait() const;

protected:
    /// Null once the tween has ended.
    std::shared_ptr<TweenState> State() const;

private:
    friend class TweenSequence;

    std::weak_ptr<TweenState> _state;
};

/// Steps that play one after another, on the sequence's own clock. It ends when one of its tweens is killed or loses
/// its target. It takes no ease, and each of its loops restarts with the start values of the first.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// Takes over a tween that has just been made and is not endless.
    TweenSequence Append(const Tween& tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(std::function<void()> callback) const;

private:
    TweenSequence AppendPause(float seconds, std::function<void()> callback) const;
};

/// A tween of one value between two ends.
template <class T>
class ValueTween : public Tween {
public:
    struct Range {
        std::function<void(T)> set;
        std::optional<T> from;
    };

    ValueTween(Tween tween, std::weak_ptr<Range> range) : Tween(std::move(tween)), _range(std::move(range)) {}

    /// Starts from `start`, which is applied at once. It comes first in a chain of calls.
    Tween From(T start) const {
        if (const auto range = _range.lock(); range && IsActive()) range->set(range->from.emplace(start));
        // What follows in the chain is common to every tween.
        return static_cast<const Tween&>(*this);
    }

private:
    std::weak_ptr<Range> _range;
};

namespace Tweens {

/// The root of all tweens: each frame calls `apply` with the eased progress, 0 at the start and 1 at the end. It leaves
/// that range under a back ease, and grows by 1 with each incremental loop.
Tween Drive(const Tracked& target, float duration, std::function<void(float progress)> apply);

/// Takes any float, vector or colour to `end`. The two functions are never called once `target` has ended.
template <class T>
ValueTween<T> To(const Tracked& target, std::type_identity_t<std::function<T()>> get,
                 std::type_identity_t<std::function<void(T)>> set, T end, float duration) {
    static_assert(!std::is_integral_v<T>, "Write the end value as a float.");
    const auto range = std::make_shared<typename ValueTween<T>::Range>();
    range->set = std::move(set);
    const auto apply = [range, get = std::move(get), end](float progress) {
        if (!range->from) range->from = get();
        range->set(progress == 1 ? end : LerpUnclamped(*range->from, end, progress));
    };
    return {Drive(target, duration, apply), range};
}

/// The same for a property: `Tweens::To(image, &Image::FillAmount, &Image::SetFillAmount, 1.0f, 0.3f)`.
template <std::derived_from<Tracked> Target, class Getter, class Class, class T>
ValueTween<T> To(Target& target, Getter get, void (Class::*set)(T), const std::type_identity_t<T>& end,
                 float duration) {
    return To<T>(target, std::bind_front(get, &target), std::bind_front(set, &target), end, duration);
}

/// An empty sequence whose target is `owner`. Fill it in the same frame.
TweenSequence NewSequence(const Tracked& owner);

/// These stop tweens where they are, without completing them. A component and its object are different targets.
void Kill(const Tracked& target);
void KillById(std::string_view id);

/// How many may play at once before a warning tells of a likely leak.
void SetCapacity(int tweens, int sequences);

/// Hears what the tweens have to say before the log does, and answers whether it is still to be logged.
void SetLogHook(std::function<bool(LogLevel level, const std::string& message)> hook);

}  // namespace Tweens
}  // namespace Platform
