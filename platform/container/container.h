// The dependency container: one scope of single instances, which also sees what its ancestors bind.
//
//     container.Bind<Bank>().AsInterfaces();
//     container.BindInstance(camera).WithId(CameraType::Ui);
//
// Wiring has two phases. First an object is constructed; then, once every construction under way has finished, its
// public `Inject` method is called if it has one, which lets objects refer to one another. The parameters of both are
// resolved by type:
//
//     T&                 the binding of T         T*            the same, or null
//     std::vector<T*>    every binding of T       Keyed<T, Id>  the T bound with that id
//     Container&         this container
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/container/binding.h"
#include "platform/runtime/handle.h"

namespace Platform {

class Container : public Tracked {
public:
    /// The parent must outlive its children.
    explicit Container(Container* parent = nullptr);
    ~Container() override;

    /// A `T` that the container constructs when it is first needed, and owns.
    template <class T>
    Binder<T> Bind();

    /// An object that lives elsewhere and outlives the container. It is handed out as it is.
    template <class T>
    Binder<T> BindInstance(T& instance) {
        return BindProvider<T>([&instance]() -> T& { return instance; });
    }

    /// An existing object that the container keeps alive.
    template <class T>
    Binder<T> BindShared(std::shared_ptr<T> instance) {
        return BindProvider<T>([instance = std::move(instance)]() -> T& { return *instance; });
    }

    /// An object that lives elsewhere and is found or made when it is first needed.
    template <class T>
    Binder<T> BindProvider(std::function<T&()> provide) {
        return Binder<T>(Add(typeid(T), [provide = std::move(provide)] { return Detail::Instance::Of(provide()); }));
    }

    /// The binding of the nearest scope that has one. None, or two in that scope, is an error.
    template <class T>
    T& Resolve(const BindingId& id = {}) {
        return *static_cast<T*>(Find(typeid(T), id, Need::Required).object);
    }

    template <class T>
    T* TryResolve(const BindingId& id = {}) {
        return static_cast<T*>(Find(typeid(T), id, Need::Optional).object);
    }

    /// For a type that is known only at run time. The object must be `Tracked`, from where it can be cast.
    Tracked* TryResolve(std::type_index contract);

    /// Every binding without an id, in binding order, those of the ancestors first.
    template <class T>
    std::vector<T*> ResolveAll() {
        return CastAll<T>(FindAll(typeid(T), Reach::WithAncestors));
    }

    /// Calls `object.Inject(...)` if it has such a method.
    template <class T>
    void Inject(T& object);

    /// Runs `action` in the second phase: at once, unless something is being constructed.
    void AfterConstruction(std::function<void()> action);

    /// Creates the eager bindings, and those that are initialised, ticked or disposed, in binding order.
    void CreateEagerInstances();
    /// Initialises this scope's own `IInitializable`s and starts ticking its `ITickable`s.
    void Initialize();
    /// Stops ticking and disposes this scope's own `IDisposable`s, once. The destructor does so at the latest.
    void Dispose();

private:
    enum class Need { Required, Optional };
    enum class Reach { ThisScope, WithAncestors };

    /// Shared by a container and its descendants, since one chain of constructions can cross them.
    struct Wiring {
        std::vector<const Detail::Binding*> constructing;
        std::deque<std::function<void()>> secondPhase;
        /// What is being constructed or injected, outermost first, for messages.
        std::vector<std::type_index> chain;
    };

    struct Owned {
        std::shared_ptr<void> object;
        Tracked* tracked;
    };

    template <class T>
    static std::vector<T*> CastAll(const std::vector<void*>& objects) {
        std::vector<T*> result;
        result.reserve(objects.size());
        for (void* object : objects) result.push_back(static_cast<T*>(object));
        return result;
    }

    Detail::Binding& Add(std::type_index type, std::function<Detail::Instance()> create);
    Detail::Instance Find(std::type_index contract, const BindingId& id, Need need);
    std::vector<void*> FindAll(std::type_index contract, Reach reach);
    Detail::Instance Obtain(Detail::Binding& binding, std::type_index contract);
    void Create(Detail::Binding& binding);
    void RunInChain(std::type_index type, const std::function<void()>& action);
    [[noreturn]] void Fail(std::string_view problem, std::type_index type, const BindingId& id = {}) const;

    Container* _parent;
    std::shared_ptr<Wiring> _wiring;
    std::deque<Detail::Binding> _bindings;
    std::vector<Owned> _owned;
    std::vector<IDisposable*> _disposables;
    Connection _ticking;
};

namespace Detail {

/// The parameter kinds that are passed by value.
template <class T>
struct ValueDependency;

template <class T>
struct ValueDependency<T*> {
    static T* From(Container& container) { return container.TryResolve<T>(); }
};

template <class T>
struct ValueDependency<std::vector<T*>> {
    static std::vector<T*> From(Container& container) { return container.ResolveAll<T>(); }
};

template <class T, auto Id>
struct ValueDependency<Keyed<T, Id>> {
    static Keyed<T, Id> From(Container& container) { return {container.Resolve<T>(Id)}; }
};

template <class T>
concept PassedByValue = requires { &ValueDependency<std::remove_cv_t<T>>::From; };

/// Turns into whatever a parameter of `Owner`'s constructor or `Inject` asks for.
template <class Owner>
struct Dependency {
    Container& container;

    template <class T>
        requires(std::is_class_v<T> && !PassedByValue<T> && !std::is_same_v<std::remove_cv_t<T>, Owner>)
    operator T&() const {
        return container.Resolve<T>();
    }

    template <PassedByValue T>
    operator T() const {
        return ValueDependency<std::remove_cv_t<T>>::From(container);
    }
};

/// Uses the constructor with the fewest parameters.
template <class T, class... Dependencies>
std::unique_ptr<T> Construct(Container& container) {
    constexpr size_t MostParameters = 24;
    if constexpr (std::is_constructible_v<T, Dependencies...>) {
        // Braces resolve the arguments from left to right.
        return std::unique_ptr<T>(new T{Dependencies{container}...});
    } else if constexpr (sizeof...(Dependencies) < MostParameters) {
        return Construct<T, Dependencies..., Dependency<T>>(container);
    } else {
        static_assert(sizeof(T) == 0, "The class is abstract, or has no public constructor that a container can call.");
    }
}

template <class T>
concept Injectable = requires { &T::Inject; };

template <class T, class Class, class... Parameters>
void CallInject(Container& container, T& object, void (Class::*inject)(Parameters...)) {
    // The lambda gives each argument its parameter's type, and the braces resolve them from left to right.
    std::tuple<Parameters...> arguments{[&container]() -> Parameters { return Dependency<void>{container}; }()...};
    std::apply(std::bind_front(inject, &object), std::move(arguments));
}

}  // namespace Detail

template <class T>
Binder<T> Container::Bind() {
    return Binder<T>(Add(typeid(T), [this] {
        const std::shared_ptr<T> object = Detail::Construct<T>(*this);
        const auto instance = Detail::Instance::Of(*object);
        _owned.push_back({object, instance.tracked});
        if constexpr (Detail::Injectable<T>) AfterConstruction([this, object] { Inject(*object); });
        return instance;
    }));
}

template <class T>
void Container::Inject(T& object) {
    if constexpr (Detail::Injectable<T>) RunInChain(typeid(T), [&] { Detail::CallInject(*this, object, &T::Inject); });
}

}  // namespace Platform
