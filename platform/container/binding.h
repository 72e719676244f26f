// One single instance of a container, and the `Binder` that says under which types it is known.
#pragma once

#include <concepts>
#include <functional>
#include <typeindex>
#include <vector>

#include "platform/container/contracts.h"
#include "platform/runtime/handle.h"

namespace Platform {
namespace Detail {

struct Instance {
    void* object = nullptr;
    /// The same object, if it is tracked.
    Tracked* tracked = nullptr;

    template <class T>
    static Instance Of(T& object) {
        return {const_cast<std::remove_const_t<T>*>(&object), const_cast<Tracked*>(AsTracked(&object))};
    }
};

struct Binding {
    struct Contract {
        std::type_index type;
        void* (*cast)(void* object);
    };

    std::type_index type;
    std::function<Instance()> create;
    /// None means that it is known as its own class.
    std::vector<Contract> contracts;
    BindingId id;
    bool eager = false;
    Instance instance;
};

}  // namespace Detail

/// Without any of the `As` calls, an object is known as its own class.
template <class T>
class Binder {
public:
    explicit Binder(Detail::Binding& binding) : _binding(binding) {}

    template <class... Contracts>
    Binder& As() {
        (Add(static_cast<Contracts*>(nullptr)), ...);
        return *this;
    }

    /// As all that `T::Interfaces` lists, and as those of the container's own contracts that `T` implements.
    Binder& AsInterfaces() {
        if constexpr (requires { typename T::Interfaces; }) As<typename T::Interfaces>();
        if constexpr (std::derived_from<T, IInitializable>) As<IInitializable>();
        if constexpr (std::derived_from<T, ITickable>) As<ITickable>();
        if constexpr (std::derived_from<T, IDisposable>) As<IDisposable>();
        return *this;
    }

    Binder& AsSelfAndInterfaces() { return As<T>().AsInterfaces(); }

    Binder& WithId(BindingId id) {
        _binding.id = std::move(id);
        return *this;
    }

    /// Creates the object when the scope is built, needed or not.
    Binder& Eager() {
        _binding.eager = true;
        return *this;
    }

private:
    template <class... Contracts>
    void Add(InterfaceList<Contracts...>*) {
        As<Contracts...>();
    }

    template <class Contract>
    void Add(Contract*) {
        _binding.contracts.push_back({typeid(Contract), [](void* object) -> void* {
                                          const Contract* contract = static_cast<T*>(object);
                                          return const_cast<std::remove_const_t<Contract>*>(contract);
                                      }});
    }

    Detail::Binding& _binding;
};

}  // namespace Platform
