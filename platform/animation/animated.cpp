/*
 * Turns playing time into a clip moment: after 5 seconds a 2-second loop shows 1, and others hold
 * 2.
 */
#include "platform/animation/animated.h"

#include <algorithm>
#include <cmath>

namespace Platform {

float ClipTiming::MomentAfter(double seconds) const {
    return static_cast<float>(loop && duration > 0 ? std::fmod(seconds, duration)
                                                   : std::min<double>(seconds, duration));
}

}  // namespace Platform
