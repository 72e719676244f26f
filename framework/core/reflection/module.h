// Declaring types: their dotted names, which saves and tables hold, and their members. Each feature has one function
// that declares its types, and its installer hands that to `Types::Register`:
//
//     void DeclareCatTypes(Module& module) {
//         module.Class<CatStorage>("Client.Core.Model.Storage.CatStorage")
//             .Data("Id", &CatStorage::id)
//             .Data("State", &CatStorage::state);
//         module.Class<CatsStorage>("Client.Core.Model.Storage.CatsStorage")
//             .Implements<IProfileStorageSegment>()
//             .Data("CatsList", &CatsStorage::catsList);
//         module.Class<CatStoreScreen>("Client.UI.CatStoreScreen");  // only to be named in messages
//     }
//
//     Types::Register("GameModule", DeclareCatTypes);
//
// Only such source files include this header. json_serializer.h says which member types to choose.
#pragma once

#include <string_view>

#include "framework/core/reflection/type_of.h"
#include "framework/core/reflection/types.h"

namespace Quorvel {

template <class T>
class ClassBuilder;
template <class T>
class EnumBuilder;

/// A named group of types. The name is part of their JSON type tags.
class Module {
public:
    explicit Module(std::string_view name) : _name(name) {}

    const std::string& Name() const { return _name; }
    const std::vector<const TypeInfo*>& GetTypes() const { return _types; }
    const std::vector<std::string>& References() const { return _references; }
    const Attributes& GetAttributes() const { return _attributes; }

    void Reference(std::string_view moduleName) { _references.emplace_back(moduleName); }
    void Mark(std::any attribute) { _attributes.push_back(std::move(attribute)); }

    /// A type that is declared twice, or a full name that is taken, raises `ArgumentError`.
    template <class T>
    ClassBuilder<T> Class(std::string_view fullName) {
        return ClassBuilder<T>(Add(TypeOf<T>::Raw(), fullName));
    }

    template <class T>
    ClassBuilder<T> Interface(std::string_view fullName) {
        MarkAsInterface(TypeOf<T>::Raw());
        return Class<T>(fullName);
    }

    /// Needed only to name an enumeration, or a member of it, otherwise than C++ does.
    template <class T>
    EnumBuilder<T> Enum(std::string_view fullName) {
        return EnumBuilder<T>(Add(TypeOf<T>::Raw(), fullName));
    }

private:
    template <class T>
    friend class ClassBuilder;

    static void MarkAsInterface(const TypeInfo& type);
    TypeInfo& Add(const TypeInfo& type, std::string_view fullName);

    std::string _name;
    std::vector<const TypeInfo*> _types;
    std::vector<std::string> _references;
    Attributes _attributes;
};

namespace Detail {

void ReserveTypeName(const TypeInfo& type, std::string_view fullName);
MemberInfo& AddMember(TypeInfo& owner, std::string_view name, const TypeInfo& type, Attributes marks);
void AddConstructor(TypeInfo& owner, ConstructorInfo constructor, const std::vector<const TypeInfo*>& parameterTypes);
void RenameEnumerator(TypeInfo& type, int64_t value, const char* name);

template <class T>
void DescribeTemplate(TypeInfo&, T*) {}

template <template <class...> class Template, class... Arguments>
void DescribeTemplate(TypeInfo& type, Template<Arguments...>*) {
    type.genericDefinition = &TypeOf<Generic<Template>>::Raw();
    type.genericArguments = {&TypeOf<Arguments>::Raw()...};
}

}  // namespace Detail

/// Member names are given as declared, "CurrentCat"; JSON camel-cases them. Marks follow the member or constructor.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(TypeInfo& type) : _type(type) {
        Detail::DescribeTemplate(type, static_cast<T*>(nullptr));
        if constexpr (std::is_default_constructible_v<T>) {
            _type.constructors.push_back({{}, {}, [](std::span<const Object>) { return TypeOf<T>::Raw().Create(); }});
        }
    }

    /// The base's members follow the class's own.
    template <class B>
    ClassBuilder& Base() {
        _type.bases.push_back(
            {&TypeOf<B>::Raw(), [](void* derived) -> void* { return static_cast<B*>(static_cast<T*>(derived)); }});
        return *this;
    }

    template <class... Interfaces>
    ClassBuilder& Implements() {
        (Module::MarkAsInterface(TypeOf<Interfaces>::Raw()), ...);
        (Base<Interfaces>(), ...);
        return *this;
    }

    ClassBuilder& Mark(std::any attribute) {
        _type.attributes.push_back(std::move(attribute));
        return *this;
    }

    ClassBuilder& Internal() {
        _type.isPublic = false;
        return *this;
    }

    /// A field that takes part in saves and tables.
    template <class Value, class Owner, class... Marks>
    ClassBuilder& Data(std::string_view name, Value Owner::* field, Marks... marks) {
        return Field(name, field, DataMemberAttribute{}, std::move(marks)...);
    }

    template <class Value, class Owner, class... Marks>
    ClassBuilder& Field(std::string_view name, Value Owner::* field, Marks... marks) {
        MemberInfo& member = Detail::AddMember(_type, name, TypeOf<Value>::Raw(), {std::move(marks)...});
        member.getter = [field](void* owner) { return Object::Borrow(Detail::ValueAt<T>(owner).*field); };
        if constexpr (!std::is_const_v<Value>) {
            member.setter = [field](void* owner, const Object& value) {
                Detail::ValueAt<T>(owner).*field = value.To<Value>();
            };
        }
        return *this;
    }

    /// The setter may be `nullptr`.
    template <class Getter, class Setter, class... Marks>
    ClassBuilder& Property(std::string_view name, Getter getter, Setter setter, Marks... marks) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        MemberInfo& member = Detail::AddMember(_type, name, TypeOf<Value>::Raw(), {std::move(marks)...});
        member.isProperty = true;
        member.getter = [getter](void* owner) {
            return Object::Box<Value>(std::invoke(getter, Detail::ValueAt<T>(owner)));
        };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            member.setter = [setter](void* owner, const Object& value) {
                std::invoke(setter, Detail::ValueAt<T>(owner), value.To<Value>());
            };
        }
        return *this;
    }

    template <class Pointer>
    ClassBuilder& Method(std::string_view name, Pointer method) {
        _type.methods.push_back({std::string(name), method});
        return *this;
    }

    /// One with parameters; the one without is found unasked. `Constructor<GameResourceId, double>({"id", "amount"})`.
    template <class... Parameters, class... Marks>
    ClassBuilder& Constructor(std::initializer_list<ParameterInfo> parameters, Marks... marks) {
        const auto invoke = [](std::span<const Object> arguments) {
            return Construct<Parameters...>(arguments, std::index_sequence_for<Parameters...>());
        };
        Detail::AddConstructor(_type, {parameters, {std::move(marks)...}, invoke}, {&TypeOf<Parameters>::Raw()...});
        return *this;
    }

private:
    template <class... Parameters, size_t... Index>
    static Object Construct(std::span<const Object> arguments, std::index_sequence<Index...>) {
        return {TypeOf<T>::Raw(), std::shared_ptr<T>(new T(arguments[Index].template To<Parameters>()...))};
    }

    TypeInfo& _type;
};

template <class T>
class EnumBuilder {
public:
    explicit EnumBuilder(TypeInfo& type) : _type(type) {}

    /// For a stored name that is no C++ identifier. It is kept, not copied: give a literal.
    EnumBuilder& Member(T member, const char* storedName) {
        Detail::RenameEnumerator(_type, Enums::ToIntegral(member), storedName);
        return *this;
    }

private:
    TypeInfo& _type;
};

}  // namespace Quorvel
