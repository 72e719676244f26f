// Scoped ownership of things that go on in the background: subscriptions, suspended tasks, routines and tweens.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Platform {

/// Something that goes on until it ends by itself or is cut.
class Link {
public:
    Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    virtual ~Link() = default;

    bool IsActive() const { return _active; }

    void Cut() {
        if (std::exchange(_active, false)) OnCut();
    }

protected:
    /// Marks a natural end, after which cutting does nothing.
    void Release() { _active = false; }

private:
    virtual void OnCut() = 0;

    bool _active = true;
};

/// Cuts its link when it is destroyed or assigned to.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<Link> link) : _link(std::move(link)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { Disconnect(); }

    bool IsConnected() const;
    void Disconnect();

private:
    std::weak_ptr<Link> _link;
};

/// Connections that end together. Those that have ended by themselves do not pile up.
class ConnectionSet {
public:
    ConnectionSet() = default;
    ConnectionSet(const ConnectionSet&) = delete;
    ConnectionSet& operator=(const ConnectionSet&) = delete;
    ~ConnectionSet() { Clear(); }

    void Add(Connection connection);

    /// Disconnects all, oldest first, and also any that are added meanwhile.
    void Clear();

private:
    std::vector<Connection> _connections;
};

}  // namespace Platform
