// Starts routines so that their errors and their ends can be heard.
#pragma once

#include <exception>
#include <functional>

#include "framework/core/quorvel.h"
#include "platform/scene/component.h"

namespace Quorvel::RoutineExtensions {

using ErrorHandler = std::function<void(const std::exception_ptr&)>;

/// A routine that is stopped calls neither callback.
RoutineHandle StartThrowingRoutine(Component& behaviour, Routine routine, ErrorHandler onError = {},
                                   std::function<void()> onComplete = {});

/// Steps `routine`, and calls `onComplete` at its end. An error of its own steps ends it and goes to `onError`, or
/// without one to the log. That of a routine which it has yielded is the scheduler's to log.
Routine RunThrowingIterator(Routine routine, ErrorHandler onError, std::function<void()> onComplete);

}  // namespace Quorvel::RoutineExtensions
