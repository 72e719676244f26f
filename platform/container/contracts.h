// What a class can say to the container: which of its moments it wants, which interfaces it offers, and which
// of several bindings it needs.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/type_name.h"

namespace Platform {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    /// Once, in binding order, when the whole scope is wired.
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    /// Every frame, in binding order, after the components' updates.
    virtual void Tick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// Once, in reverse binding order, when the scope ends and before anything in it is destroyed.
    virtual void Dispose() = 0;
};

/// What `AsInterfaces` binds a class to, besides the three contracts above, which it finds by itself. Lists nest:
///
///     using Interfaces = InterfaceList<BaseClass::Interfaces, IBank>;
template <class... Interfaces>
struct InterfaceList {};

/// Tells bindings of one type apart: a text or a member of an enumeration.
struct BindingId {
    std::string text;

    BindingId() = default;
    BindingId(const char* name) : text(name) {}

    template <class Enum>
        requires std::is_enum_v<Enum>
    BindingId(Enum member) : text(ShortTypeName(typeid(Enum)) + " " + std::to_string(static_cast<int>(member))) {}

    bool operator==(const BindingId&) const = default;
};

/// A text as a template argument: `Keyed<Animator, Named("Character")>`.
template <size_t Size>
struct Named {
    char text[Size]{};

    constexpr Named(const char (&name)[Size]) { std::copy_n(name, Size, text); }
    operator BindingId() const { return text; }
};

/// As a parameter, asks for the `T` that is bound with that id. It converts to `T&`.
template <class T, auto Id>
struct Keyed {
    T& value;

    operator T&() const { return value; }
};

}  // namespace Platform
