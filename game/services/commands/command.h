// A piece of work that reports its outcome through an event. Commands are shared, and one that is under way keeps
// itself alive, so whoever starts it need not hold it.
#pragma once

#include <memory>

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"

namespace Purrbit {

/// A `bool` result is true for success.
template <class T>
class ICommand {
public:
    /// On the main thread, possibly before `Execute` has returned.
    Event<T> Executed;

    virtual ~ICommand() = default;

    virtual void Execute() = 0;
    /// Gives the command up. Unless its kind says otherwise, that drops the subscribers.
    virtual void Release() { Executed.Clear(); }
};

template <class T>
using CommandPtr = std::shared_ptr<ICommand<T>>;

}  // namespace Purrbit
