// The base of a behaviour of which one instance can be reached from anywhere: the one that woke last.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "framework/core/quorvel.h"
#include "platform/runtime/engine.h"
#include "platform/scene/component.h"

namespace Quorvel {

/// `T` is the derived class. An override of `Awake` or `OnDestroy` must call the one here.
template <class T>
class Singleton : public Component {
public:
    using Callback = std::function<void(T&)>;

    /// Tests false while there is no instance.
    static Handle<T> S() { return GetState().instance; }

    /// Calls back at once if there is an instance, and else, once, when the next one wakes.
    static void OnCreated(Callback callback) {
        if (!callback) return;
        if (const Handle<T> instance = S()) {
            callback(*instance);
        } else {
            GetState().onAfterCreated.push_back(std::move(callback));
        }
    }

protected:
    void Awake() override {
        T& self = static_cast<T&>(*this);
        GetState().instance = self;
        for (const Callback& callback : std::exchange(GetState().onAfterCreated, {})) callback(self);
    }

    void OnDestroy() override {
        if (S().Get() == this) GetState().instance = nullptr;
    }

private:
    struct State {
        Handle<T> instance;
        std::vector<Callback> onAfterCreated;
    };

    static State& GetState() { return Engine::Instance<State>(); }
};

}  // namespace Quorvel
