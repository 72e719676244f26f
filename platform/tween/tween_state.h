// What a `Tween` handle points to: the settings, the loops and the ending. Only this folder uses it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tween/tween.h"

namespace Platform {

/// As a link it stands for the playing tween: cutting it is the kill.
class TweenState : public Link {
public:
    /// Only ever compared.
    const Tracked* target = nullptr;
    std::string id;
    Ease ease = Ease::Unset;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    /// Then the sequence plays it, and it stays active for as long as the sequence does.
    bool inSequence = false;
    std::vector<std::function<void()>> onComplete;

    virtual bool IsSequence() const { return false; }

    /// Plays on, taking from `seconds` what it uses. Answers true when it has reached its end and called back.
    bool Play(double& seconds);
    void Rewind();

    Task<> Ended();
    void ResumeWaiters() const;

protected:
    int Loop() const { return _loop; }

private:
    /// Like `Play`, for the present loop.
    virtual bool PlayLoop(double& seconds) = 0;
    virtual void RewindLoop() = 0;

    void Complete();
    void OnCut() override {}

    int _loop = 0;
    std::optional<TaskSource<>> _ended;
};

/// Hands the eased progress to a function.
class MotionState final : public TweenState {
public:
    MotionState(float duration, std::function<void(float)> apply);

private:
    bool PlayLoop(double& seconds) override;
    void RewindLoop() override { _elapsed = 0; }
    float Progress() const;

    double _duration;
    std::function<void(float)> _apply;
    double _elapsed = 0;
};

class SequenceState final : public TweenState {
public:
    bool IsSequence() const override { return true; }
    void Append(std::shared_ptr<TweenState> step);

private:
    bool PlayLoop(double& seconds) override;
    void RewindLoop() override;
    void OnCut() override;

    std::vector<std::shared_ptr<TweenState>> _steps;
    size_t _next = 0;
};

}  // namespace Platform
