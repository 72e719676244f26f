// Listening to the next raising of an event, and to no other.
#pragma once

#include <memory>
#include <type_traits>

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"

namespace Purrbit {

/// The subscription belongs to the event alone, so the handler must own whatever it uses, or hold it by a `Handle`.
/// It is removed before it is called, and may be empty.
template <class... Args>
void SubscribeOnce(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler) {
    const auto connection = std::make_shared<Connection>();
    *connection = event.Subscribe([connection, handler = std::move(handler)](Args... args) {
        connection->Disconnect();
        if (handler) handler(args...);
    });
}

}  // namespace Purrbit
