/*
 * Builds one-state controllers and searches the transitions in list order, so an earlier entry
 * wins over a later one that fits as well.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

namespace Platform {

Asset<AnimatorController> AnimatorController::OfClip(const std::string& clip) {
    return std::make_shared<const AnimatorController>(
        AnimatorController{.name = clip, .states = {{.name = clip, .clip = clip}}});
}

bool AnimatorController::HasTrigger(std::string_view trigger) const {
    return std::ranges::find(transitions, trigger, &Transition::trigger) != transitions.end();
}

const AnimatorController::Transition* AnimatorController::FindTransition(std::string_view trigger, size_t from) const {
    const auto found = std::ranges::find_if(transitions, [&](const Transition& transition) {
        return transition.trigger == trigger && (transition.from.empty() || std::ranges::count(transition.from, from));
    });
    // The pointer leads into `transitions`, so it lasts only as long as the controller does.
    return found == transitions.end() ? nullptr : &*found;
}

}  // namespace Platform
