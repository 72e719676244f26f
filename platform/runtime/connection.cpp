/*
 * Cuts background work through weak links, so a connection does not keep that work alive.
 */
#include "platform/runtime/connection.h"

namespace Platform {

Connection& Connection::operator=(Connection&& other) noexcept {
    // Holds the old link and cuts it on return, after the new one is in place. Moving a connection
    // onto itself keeps its link.
    const Connection previous(std::exchange(_link, std::exchange(other._link, {})));
    return *this;
}

bool Connection::IsConnected() const {
    const auto link = _link.lock();
    return link && link->IsActive();
}

void Connection::Disconnect() {
    if (const auto link = std::exchange(_link, {}).lock()) link->Cut();
}

void ConnectionSet::Add(Connection connection) {
    if (_connections.size() == _connections.capacity()) {
        // Ended connections are swept out just when the vector is full, before it would have to
        // grow.
        std::erase_if(_connections, [](const Connection& old) { return !old.IsConnected(); });
    }
    _connections.push_back(std::move(connection));
}

void ConnectionSet::Clear() {
    while (!_connections.empty()) {
        // The list is moved out first, so connections added during the loop go into a fresh one,
        // which the next pass clears.
        for (Connection& connection : std::exchange(_connections, {})) connection.Disconnect();
    }
}

}  // namespace Platform
