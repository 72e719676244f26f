/*
 * Wraps a routine in another that steps it by hand, so that an error thrown by a step can be
 * caught here.
 */
#include "framework/engine/routines/routine_extensions.h"

#include "platform/runtime/log.h"

namespace Quorvel::RoutineExtensions {

RoutineHandle StartThrowingRoutine(Component& behaviour, Routine routine, ErrorHandler onError,
                                   std::function<void()> onComplete) {
    return behaviour.StartRoutine(RunThrowingIterator(std::move(routine), std::move(onError), std::move(onComplete)));
}

Routine RunThrowingIterator(Routine routine, ErrorHandler onError, std::function<void()> onComplete) {
    try {
        while (routine.Step()) co_yield routine.Current();
    } catch (...) {
        onError ? onError(std::current_exception()) : Log::Exception(std::current_exception());
        // Leaves without `onComplete`, so at most one of the callbacks runs.
        co_return;
    }
    // Outside the try block, so an error from this callback does not reach `onError`.
    if (onComplete) onComplete();
}

}  // namespace Quorvel::RoutineExtensions
