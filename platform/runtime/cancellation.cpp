/*
 * Shares one state between a source and the copies of its token, so cancelling through the source
 * shows in them all.
 */
#include "platform/runtime/cancellation.h"

namespace Platform {

Connection CancellationToken::OnCancel(std::function<void()> callback) const {
    if (!_state) return {};
    if (!_state->cancelled) return _state->callbacks.Subscribe(std::move(callback));
    callback();
    return {};
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel() {
    // The flag is set before the callbacks run, so one that subscribes another has it called at
    // once. Later calls do nothing.
    if (!std::exchange(_token._state->cancelled, true)) _token._state->callbacks.Raise();
}

}  // namespace Platform
