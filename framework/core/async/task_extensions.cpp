/*
 * Polls the task between frames and calls Result only when it failed.
 */
#include "framework/core/async/task_extensions.h"

namespace Quorvel {

Routine TaskExtensions::AsIEnumerator(Task<> task) {
    while (!task.IsCompleted()) co_yield Wait::Frame();
    if (task.Status() == TaskStatus::Failed) task.Result();
}

}  // namespace Quorvel
