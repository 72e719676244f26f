// Getters and setters made from a description of a member: a pointer to it, or a chain of them for `x.a.b`.
#pragma once

#include <functional>
#include <utility>

#include "framework/core/quorvel.h"

namespace Quorvel {
namespace ExpressionExtensions {

template <class Instance, class... Chain>
decltype(auto) InvokeGetter(Instance& instance, Chain... chain) {
    return (instance.*....*chain);
}

template <class Instance, class Value, class... Chain>
void InvokeSetter(Instance& instance, Value&& value, Chain... chain) {
    InvokeGetter(instance, chain...) = std::forward<Value>(value);
}

template <class... Chain>
auto ToGetter(Chain... chain) {
    return [chain...](const auto& instance) { return InvokeGetter(instance, chain...); };
}

template <class... Chain>
auto ToSetter(Chain... chain) {
    return [chain...](auto& instance, auto value) { InvokeSetter(instance, std::move(value), chain...); };
}

}  // namespace ExpressionExtensions

namespace ExpressionUtils {

template <class Instance, class Value>
std::function<Value(const Instance&)> CreateGetter(Value Instance::* member) {
    return ExpressionExtensions::ToGetter(member);
}

template <class Instance, class Value>
std::function<void(Instance&, Value)> CreateSetter(Value Instance::* member) {
    return ExpressionExtensions::ToSetter(member);
}

template <class T>
std::function<T()> CreateDefaultConstructor() {
    return [] { return T(); };
}

}  // namespace ExpressionUtils

template <class TInstance, class TArg>
class Property {
public:
    explicit Property(TArg TInstance::* member) : _member(member) {}

    const TArg& Get(const TInstance& instance) const { return instance.*_member; }
    void Set(TInstance& instance, TArg arg) const { instance.*_member = std::move(arg); }

private:
    TArg TInstance::* _member;
};

}  // namespace Quorvel
