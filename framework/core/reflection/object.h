// A value whose type is known only at run time. Copies of an `Object` stand for the same value.
#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/quorvel.h"

namespace Quorvel {

class TypeInfo;

/// Defined in type_of.h, which whoever calls the templates below includes.
template <class T>
struct TypeOf;

class Object {
public:
    /// No value: it tests false.
    Object() = default;
    Object(const TypeInfo& type, std::shared_ptr<void> value) : _type(&type), _value(std::move(value)) {}

    /// Owns a copy.
    template <class T>
    static Object Box(T value) {
        return {TypeOf<T>::Raw(), std::make_shared<T>(std::move(value))};
    }

    /// Shares the target, as its run-time class. Null gives no value.
    template <class T>
    static Object Share(const std::shared_ptr<T>& target) {
        return target ? Borrow(*target).KeptAliveBy(target) : Object();
    }

    /// Points to a value that lives elsewhere, as its run-time class.
    template <class T>
    static Object Borrow(const T& value) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (typeid(value) != typeid(T)) return At(DynamicType(typeid(value)), dynamic_cast<const void*>(&value));
        }
        return At(TypeOf<T>::Raw(), static_cast<const void*>(&value));
    }

    static Object At(const TypeInfo& type, const void* address);
    /// An integer or enumeration of that type, from the low bits.
    static Object FromInteger(const TypeInfo& type, int64_t integer);

    explicit operator bool() const { return _value != nullptr; }
    /// Whether the two stand for the very same value.
    bool operator==(const Object&) const = default;
    /// Raises `NullError` without a value.
    const TypeInfo& Type() const;
    void* Address() const { return _value.get(); }

    /// The address of the value's part of that type: itself, a base or an interface. Else raises `CastError`.
    void* AddressAs(const TypeInfo& type) const;

    template <class T>
    T& As() const {
        return *static_cast<T*>(AddressAs(TypeOf<T>::Raw()));
    }

    template <class T>
    std::shared_ptr<T> AsShared() const {
        return _value ? std::shared_ptr<T>(_value, &As<T>()) : nullptr;
    }

    /// A copy as a `T`, by the rules of `ConvertTo`.
    template <class T>
    T To() const {
        return ConvertTo(TypeOf<T>::Raw()).template As<T>();
    }

    /// The same value, put into or taken out of a pointer or optional as `type` needs. No value gives the type's zero.
    Object ConvertTo(const TypeInfo& type) const;

    /// Of an integer or enumeration.
    int64_t ToInteger() const;
    /// The elements of a list or set, the keys and values of a dictionary in turn, or what a nullable holds.
    std::vector<Object> Contents() const;
    /// Appends to a list or set, enters under the key of a dictionary, or sets what a nullable holds.
    void Add(const Object& element) const { Add(element, Object()); }
    void Add(const Object& element, const Object& key) const;

    /// What a pointer or optional holds, which may be no value. Any other value is itself.
    Object Unwrapped() const;

private:
    static const TypeInfo& DynamicType(const std::type_info& type);
    Object KeptAliveBy(const std::shared_ptr<const void>& owner) const;

    const TypeInfo* _type = nullptr;
    std::shared_ptr<void> _value;
};

}  // namespace Quorvel
