// What the type registry knows of a class's members and constructors, and the marks that they carry.
#pragma once

#include <any>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "framework/core/reflection/object.h"

namespace Quorvel {

/// Marks, each a value of its own small struct, in the order given.
using Attributes = std::vector<std::any>;

/// Takes part in saves and tables. The two below are other names for the same.
struct DataMemberAttribute {};
struct JsonPropertyAttribute {};
struct JsonRequiredAttribute {};

/// On the constructor through which JSON is read: each parameter takes the key of its name.
struct JsonConstructorAttribute {};

/// A field, or a property: a getter and perhaps a setter.
struct MemberInfo {
    std::string name;
    const TypeInfo* type = nullptr;
    const TypeInfo* declaringType = nullptr;
    bool isProperty = false;
    Attributes attributes;
    /// Both take the address of the declaring class. A member that cannot be read, or written, lacks that one.
    std::function<Object(void* owner)> getter;
    std::function<void(void* owner, const Object& value)> setter;

    bool CanRead() const { return getter != nullptr; }
    bool CanWrite() const { return setter != nullptr; }

    /// A field is handed out in place, and lives as long as its owner.
    Object GetValue(const Object& owner) const;
    void SetValue(const Object& owner, const Object& value) const;
};

/// A plain name converts to it: `{"id", ParameterInfo("amount").Default(1.0)}`.
struct ParameterInfo {
    std::string name;
    const TypeInfo* type = nullptr;
    Attributes attributes;
    Object defaultValue;

    ParameterInfo(const char* parameterName) : name(parameterName) {}

    ParameterInfo& Mark(std::any attribute) {
        attributes.push_back(std::move(attribute));
        return *this;
    }

    template <class T>
    ParameterInfo& Default(T value) {
        defaultValue = Object::Box(std::move(value));
        return *this;
    }
};

struct ConstructorInfo {
    std::vector<ParameterInfo> parameters;
    Attributes attributes;
    /// Takes one argument for each parameter.
    Object (*invoke)(std::span<const Object> arguments) = nullptr;
};

struct MethodInfo {
    std::string name;
    /// The pointer to the member function.
    std::any pointer;
};

}  // namespace Quorvel
