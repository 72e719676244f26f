// Checked references. A `Handle` to a `Tracked` object tests false once the object is gone, and throws when used.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/runtime/connection.h"

namespace Platform {

/// The base of whatever handles point to, and of whatever owns subscriptions, tasks or tweens.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { EndLifetime(); }

    bool IsAlive() const { return *_alive; }

    /// Keeps the connection until this object ends.
    void Own(Connection connection) const;

    /// Turns the handles false and cuts all that the object owns. Scenes and containers call it before they delete an
    /// object, so that its suspended tasks are unwound while its members are still whole.
    void EndLifetime();

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    mutable ConnectionSet _owned;
};

namespace Detail {

/// The tracked object that `object` is a base or an interface of, or null.
template <class T>
const Tracked* AsTracked(const T* object) {
    if constexpr (std::derived_from<T, Tracked>) {
        return object;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const Tracked*>(object);
    } else {
        return nullptr;
    }
}

const Tracked& RequireTracked(const Tracked* tracked, const std::type_info& type);
[[noreturn]] void ThrowMissingTarget(bool destroyed);

}  // namespace Detail

/// `T` is a `Tracked` class, or an interface of one. It may be incomplete wherever the handle is only held.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}

    Handle(T* target) : _target(target) {
        if (target) _alive = Detail::RequireTracked(Detail::AsTracked(target), typeid(T))._alive;
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : _target(other.Get()), _alive(other._alive) {}

    /// The target, or null when there is none or it is gone.
    T* Get() const { return _alive && *_alive ? _target : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        T* target = Get();
        if (!target) Detail::ThrowMissingTarget(_alive != nullptr);
        return *target;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    template <class U>
    friend class Handle;

    T* _target = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace Platform
