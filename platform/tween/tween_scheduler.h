// The tween step of the frame: plays the tweens in the order in which they were made. Game code uses tween.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/tween_state.h"

namespace Platform {

class TweenScheduler {
public:
    struct Census {
        int tweens = 0;
        int sequences = 0;
    };

    using LogHook = std::function<bool(LogLevel, const std::string&)>;

    TweenScheduler();

    /// The tween is killed when `target` ends.
    void Add(const Tracked& target, std::shared_ptr<TweenState> tween);
    void KillIf(const std::function<bool(const TweenState&)>& matches);

    void SetCapacity(Census capacity) { _capacity = capacity; }
    void SetLogHook(LogHook hook) { _logHook = std::move(hook); }

private:
    void PlayAll();
    void DropEnded();
    void CheckCapacity();

    std::vector<std::shared_ptr<TweenState>> _tweens;
    Census _capacity{.tweens = 200, .sequences = 50};
    bool _overCapacity = false;
    LogHook _logHook;
    Connection _everyFrame;
};

}  // namespace Platform
