/*
 * Finds bindings by type and id, creates their objects on first use and runs the scope's life from
 * wiring to disposal. Find and FindAll pick the bindings, Obtain gives the object under the
 * requested type, and Create builds it if it isn't there yet. Creating an object can lead back
 * into Find for its dependencies, so the state of the wiring is a stack that all scopes of one
 * tree share. Initialize comes after the bindings are made; Dispose undoes it, and the destructor
 * then deletes owned objects newest first.
 */
#include "platform/container/container.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/scope_exit.h"

namespace Platform {
namespace {

using Detail::Binding;

const Binding::Contract* FindContract(const Binding& binding, std::type_index type) {
    const auto found = std::ranges::find(binding.contracts, type, &Binding::Contract::type);
    return found == binding.contracts.end() ? nullptr : &*found;
}

// Types are compared exactly, so a base class matches only if it was bound as a contract. One
// contract is enough to hide the object's own class, unless that is listed too. An empty id
// matches only bindings without an id.
bool Offers(const Binding& binding, std::type_index type, const BindingId& id = {}) {
    return binding.id == id &&
           (binding.contracts.empty() ? binding.type == type : FindContract(binding, type) != nullptr);
}

}  // namespace

Container::Container(Container* parent)
    : _parent(parent), _wiring(parent ? parent->_wiring : std::make_shared<Wiring>()) {
    // Gives each scope a binding of its own, so a Container& parameter gets the nearest scope and
    // not the parent.
    BindInstance(*this);
}

Container::~Container() {
    Dispose();
    EndLifetime();
    // Objects refer to one another, so the tasks and subscriptions of all end before any is deleted.
    for (const Owned& owned : _owned) {
        if (owned.tracked) owned.tracked->EndLifetime();
    }
    while (!_owned.empty()) _owned.pop_back();
}

Tracked* Container::TryResolve(std::type_index contract) {
    const Detail::Instance instance = Find(contract, {}, Need::Optional);
    if (instance.object && !instance.tracked) throw CastError(TypeName(contract) + " does not derive from Tracked.");
    return instance.tracked;
}

void Container::AfterConstruction(std::function<void()> action) {
    if (_wiring->constructing.empty()) return action();
    _wiring->secondPhase.push_back(std::move(action));
}

void Container::CreateEagerInstances() {
    // By index: a constructor may add bindings.
    for (size_t i = 0; i < _bindings.size(); ++i) {
        // The reference holds while constructors add bindings, because a deque doesn't move its
        // elements when it grows at the end.
        Binding& binding = _bindings[i];
        if (binding.eager || Offers(binding, typeid(IInitializable)) || Offers(binding, typeid(ITickable)) ||
            Offers(binding, typeid(IDisposable))) {
            Obtain(binding, binding.type);
        }
    }
}

void Container::Initialize() {
    CreateEagerInstances();
    // Gathered before any Initialize runs, so Dispose still reaches every disposable if one of
    // those calls throws.
    _disposables = CastAll<IDisposable>(FindAll(typeid(IDisposable), Reach::ThisScope));
    _ticking = Engine::Current().On(FramePhase::Tick,
                                    [tickables = CastAll<ITickable>(FindAll(typeid(ITickable), Reach::ThisScope))] {
                                        for (ITickable* tickable : tickables)
                                            RunGuarded([tickable] { tickable->Tick(); });
                                    });
    for (IInitializable* object : CastAll<IInitializable>(FindAll(typeid(IInitializable), Reach::ThisScope))) {
        object->Initialize();
    }
}

void Container::Dispose() {
    _ticking.Disconnect();
    // The list is taken out of the member first, so a second call, such as the destructor's, finds
    // nothing to dispose.
    for (auto disposables = std::exchange(_disposables, {}); !disposables.empty(); disposables.pop_back()) {
        RunGuarded([&] { disposables.back()->Dispose(); });
    }
}

Binding& Container::Add(std::type_index type, std::function<Detail::Instance()> create) {
    return _bindings.emplace_back(Binding{.type = type, .create = std::move(create)});
}

Detail::Instance Container::Find(std::type_index contract, const BindingId& id, Need need) {
    const auto fits = [&](const Binding& binding) { return Offers(binding, contract, id); };
    for (Container* scope = this; scope; scope = scope->_parent) {
        const auto found = std::ranges::find_if(scope->_bindings, fits);
        if (found == scope->_bindings.end()) continue;
        if (std::any_of(found + 1, scope->_bindings.end(), fits)) Fail("Several bindings of", contract, id);
        // The scope that holds the binding creates the object, even when a descendant asked for
        // it.
        return scope->Obtain(*found, contract);
    }
    if (need == Need::Required) Fail("No binding of", contract, id);
    return {};
}

std::vector<void*> Container::FindAll(std::type_index contract, Reach reach) {
    auto objects = _parent && reach == Reach::WithAncestors ? _parent->FindAll(contract, reach) : std::vector<void*>();
    for (size_t i = 0; i < _bindings.size(); ++i) {
        if (Offers(_bindings[i], contract)) objects.push_back(Obtain(_bindings[i], contract).object);
    }
    return objects;
}

Detail::Instance Container::Obtain(Binding& binding, std::type_index contract) {
    if (!binding.instance.object) Create(binding);
    const Binding::Contract* found = FindContract(binding, contract);
    // With several base classes, an interface can lie at another address than the object itself,
    // so the untyped pointer must go through the contract's cast before anyone reads it as that
    // interface.
    return {found ? found->cast(binding.instance.object) : binding.instance.object, binding.instance.tracked};
}

void Container::Create(Binding& binding) {
    Wiring& wiring = *_wiring;
    if (std::ranges::count(wiring.constructing, &binding) > 0) Fail("Constructor cycle at", binding.type);
    {
        wiring.constructing.push_back(&binding);
        const ScopeExit constructed([&] { wiring.constructing.pop_back(); });
        // The instance is set only once the constructor has returned. If it throws, the binding
        // stays empty and the next request tries again.
        RunInChain(binding.type, [&] { binding.instance = binding.create(); });
    }
    // If A's constructor needs B, B finishes while A is still listed, so B's Inject waits. Once A
    // is done too, B's Inject runs and then A's, and each can resolve the other.
    while (wiring.constructing.empty() && !wiring.secondPhase.empty()) {
        const auto action = std::move(wiring.secondPhase.front());
        // Removed before it runs, because an action may create further objects and so enter this
        // loop again.
        wiring.secondPhase.pop_front();
        action();
    }
}

void Container::RunInChain(std::type_index type, const std::function<void()>& action) {
    _wiring->chain.push_back(type);
    const ScopeExit leave([this] { _wiring->chain.pop_back(); });
    action();
}

// The chain shows who asked: if Shop needs Bank and Bank needs an unbound Clock, the message ends
// in (Shop -> Bank -> Clock).
void Container::Fail(std::string_view problem, std::type_index type, const BindingId& id) const {
    std::string chain;
    for (const std::type_index link : _wiring->chain) chain += ShortTypeName(link) + " -> ";
    const std::string withId = id.text.empty() ? "" : fmt::format(" with id '{}'", id.text);
    throw StateError(fmt::format("{} {}{} ({}{})", problem, TypeName(type), withId, chain, ShortTypeName(type)));
}

}  // namespace Platform
