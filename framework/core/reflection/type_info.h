// The one description of a type: what the compiler can tell of it (`TypeOf`), and what its module declares (`Module`).
#pragma once

#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/reflection/member_info.h"

namespace Quorvel {

class EnumType;
class Module;

enum class TypeKind {
    Boolean,
    Integer,
    Single,
    Double,
    Text,
    Enum,
    /// A pointer, shared or not, or an optional.
    Nullable,
    List,
    Set,
    Dictionary,
    Class,
    Interface,
};

/// How values of a type are handled without knowing it. What does not apply to the type is null.
struct TypeOperations {
    Object (*create)() = nullptr;
    bool (*isZero)(const void* value) = nullptr;

    /// Integers as their 64 bits, and enumerations as `EnumType` counts them.
    int64_t (*toInteger)(const void* value) = nullptr;
    void (*fromInteger)(void* value, int64_t integer) = nullptr;

    /// Behind `Object::Contents` and `Object::Add`.
    void (*listContents)(const void* value, std::vector<Object>& contents) = nullptr;
    void (*add)(void* value, const Object& element, const Object& key) = nullptr;
};

class TypeInfo {
public:
    struct Base {
        const TypeInfo* type;
        void* (*cast)(void* derived);
    };

    /// Finds or makes the description. Types that nobody has declared have one too, under their C++ names.
    static TypeInfo& Of(std::type_index id);

    explicit TypeInfo(std::type_index typeId);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    bool operator==(const TypeInfo& other) const { return this == &other; }

    /// Sets the dotted full name, and the short one from it.
    void SetFullName(std::string_view dottedName);

    bool Is(TypeKind other) const { return kind == other; }
    /// True when `other` is this type, derives from it or implements it.
    bool IsAssignableFrom(const TypeInfo& other) const;
    /// The direct base class, or null.
    const TypeInfo* BaseType() const;
    /// Inherited ones included, each once.
    std::vector<const TypeInfo*> Interfaces() const;
    /// Of a list, set or dictionary.
    const TypeInfo& ElementType() const;
    /// What a nullable holds; any other type is itself.
    const TypeInfo& Unwrapped() const;

    /// A value made without arguments, which is the type's zero. Raises `StateError` when there is no such thing.
    Object Create() const;
    /// Through the first constructor that takes these arguments.
    Object Create(std::span<const Object> arguments) const;

    std::type_index id;
    std::string name;
    std::string fullName;
    /// Null until a module declares the type.
    const Module* module = nullptr;
    TypeKind kind = TypeKind::Class;
    bool isAbstract = false;
    bool isPublic = true;
    /// A plain pointer, which keeps nothing alive.
    bool isBorrowing = false;
    bool isUnsigned = false;
    /// Stands for a template, not for a type made from it.
    bool isGenericDefinition = false;

    /// The template that the type is made from, as the description of a `Generic`.
    const TypeInfo* genericDefinition = nullptr;
    std::vector<const TypeInfo*> genericArguments;
    /// The direct base class and interfaces.
    std::vector<Base> bases;
    std::vector<MemberInfo> members;
    /// The public ones.
    std::vector<ConstructorInfo> constructors;
    std::vector<MethodInfo> methods;
    /// Of an enumeration: its members under their stored names.
    std::shared_ptr<const EnumType> enumType;
    Attributes attributes;
    TypeOperations operations;
};

}  // namespace Quorvel
