// Calling off asynchronous work: whoever starts it keeps the source, and the work is handed a token.
#pragma once

#include <functional>
#include <memory>

#include "platform/runtime/errors.h"
#include "platform/runtime/event.h"

namespace Platform {

/// A default token is never cancelled.
class CancellationToken {
public:
    bool CanBeCancelled() const { return _state != nullptr; }
    bool IsCancelled() const { return _state && _state->cancelled; }

    void ThrowIfCancelled() const {
        if (IsCancelled()) throw CancelledError();
    }

    /// Calls `callback` on cancellation, or at once if that has happened.
    Connection OnCancel(std::function<void()> callback) const;

private:
    friend class CancellationSource;

    struct State {
        bool cancelled = false;
        Event<> callbacks;
    };

    std::shared_ptr<State> _state;
};

class CancellationSource {
public:
    CancellationSource();

    CancellationToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    void Cancel();

private:
    CancellationToken _token;
};

}  // namespace Platform
