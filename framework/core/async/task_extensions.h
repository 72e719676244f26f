// Lets a routine wait for a task: `co_yield TaskExtensions::AsIEnumerator(task)`.
#pragma once

#include <functional>
#include <type_traits>

#include "framework/core/quorvel.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"

namespace Quorvel::TaskExtensions {

/// Yields frames until the task has completed, then raises its failure. A cancelled task just ends the routine.
Routine AsIEnumerator(Task<> task);

/// The same, but cancellation is raised too, and a result takes one more step. A routine yields only waits, so that
/// step hands the result to `onResult`.
template <class T>
Routine AsIEnumerator(Task<T> task, std::function<void(std::type_identity_t<T>)> onResult = {}) {
    while (!task.IsCompleted()) co_yield Wait::Frame();
    T result = task.Result();
    if (onResult) onResult(std::move(result));
    co_yield Wait::Frame();
}

}  // namespace Quorvel::TaskExtensions
