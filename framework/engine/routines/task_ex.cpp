/*
 * Waits in real time, cut to whole milliseconds.
 */
#include "framework/engine/routines/task_ex.h"

#include <cmath>

#include "platform/runtime/tasks.h"

namespace Quorvel::TaskEx {

Task<> DelaySec(float seconds, CancellationToken token) {
    constexpr float MillisecondsPerSecond = 1000;
    token.ThrowIfCancelled();
    // 0.0015 seconds becomes 1.5, then 1 millisecond. Anything under one millisecond, or negative,
    // does not wait.
    const float milliseconds = std::trunc(seconds * MillisecondsPerSecond);
    if (milliseconds > 0) co_await Tasks::DelayReal(milliseconds / MillisecondsPerSecond, token);
}

}  // namespace Quorvel::TaskEx
