// The states of an `Animator`, and the ways between them. Rigs bring theirs; those of a `ClipPlayer` are made in code.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"

namespace Platform {

struct AnimatorController {
    struct State {
        std::string name;
        std::string clip;
        std::string tag;
        float speed = 1;
        /// The state that follows by itself once the clip has played, and the seconds of that cross-fade.
        std::optional<size_t> next;
        float fade = 0;
    };

    struct Transition {
        std::string trigger;
        /// Empty for any state.
        std::vector<size_t> from;
        size_t to = 0;
        float fade = 0;
    };

    std::string name;
    std::vector<State> states;
    size_t start = 0;
    std::vector<Transition> transitions;

    /// One state, which plays that clip.
    static Asset<AnimatorController> OfClip(const std::string& clip);

    bool HasTrigger(std::string_view trigger) const;
    /// The first that fits, or null.
    const Transition* FindTransition(std::string_view trigger, size_t from) const;
};

}  // namespace Platform
