// From a C++ type to its description. Numbers, texts, enumerations (Boost.Describe), pointers, optionals and the
// standard collections describe themselves; classes get their names and members from a `Module`.
#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <set>

#include "framework/core/enums/enums.h"
#include "framework/core/reflection/type_info.h"

namespace Quorvel {

/// Stands for a class template itself. Every list is a `Generic<std::vector>`, every set a `Generic<std::set>` and
/// every dictionary a `Generic<std::map>`.
template <template <class...> class Template>
struct Generic {
    // Pointing the definition at itself lets a search for the template match this description as
    // well as the types made from it.
    static void Describe(TypeInfo& type) {
        type.isGenericDefinition = true;
        type.genericDefinition = &type;
    }
};

/// A class whose constructor without parameters is not public names this as a friend.
struct TypeAccess {
    // The return type makes this drop out of overload resolution when T cannot be created here,
    // which Describe tests for. Access is checked from within TypeAccess, hence the friend
    // declaration. The parentheses in the expression matter: they zero plain numbers and pointers.
    template <class T>
    static auto New() -> decltype(new T()) {
        return new T();
    }
};

namespace Detail {

// Declared early because Raw calls it, while its definition in turn needs TypeOf.
template <class T>
void Describe(TypeInfo& type);

}

template <class T>
struct TypeOf {
    static const TypeInfo& Raw() {
        static TypeInfo& type = TypeInfo::Of(typeid(T));
        // Set ahead of the work, since a type may be reached again through its own parts.
        static bool described = false;
        // The exchange yields the old flag, so the work runs once. A class reached again through
        // its own parts gets the right address but perhaps half-filled fields, so code that
        // describes a type should store the address of a part and not read from it.
        if (!std::exchange(described, true)) Detail::Describe<T>(type);
        return type;
    }

    static const std::string& Name() { return Raw().name; }
    static const std::string& FullName() { return Raw().fullName; }
    static TypeKind TypeCode() { return Raw().kind; }
    static const Module* Assembly() { return Raw().module; }
    // Pointers and optionals of copyable types count as values too; a class with virtual functions
    // does not, even if it can be copied.
    static constexpr bool IsValueType = std::copyable<T> && !std::is_polymorphic_v<T>;
};

// Inheriting keeps a single Raw, and so a single flag, for T and const T. A separate one would
// describe the same object twice.
template <class T>
struct TypeOf<const T> : TypeOf<T> {};

namespace Detail {

// The cast is unchecked: the address must be that of a T. The operations below meet this only when
// called with a value of the type whose description holds them.
template <class T>
const T& ValueAt(const void* address) {
    return *static_cast<const T*>(address);
}

template <class T>
T& ValueAt(void* address) {
    return *static_cast<T*>(address);
}

// A type without `element_type` simply fails the concept instead of breaking the build. A
// unique_ptr has one but is not the same type as the shared_ptr, so it fails too.
template <class T>
concept SharedPointer = std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

// Anything with a `key_type` and `begin` passes, so ordered and unordered sets and maps do. A
// std::string has neither a `key_type` nor the type of a vector, and so is left to DescribeKind.
template <class T>
concept Collection = std::same_as<T, std::vector<typename T::value_type>> || requires(T set) {
    typename T::key_type;
    set.begin();
};

void DescribeNumber(TypeInfo& type, TypeKind kind, size_t size, bool isUnsigned);
void DescribeText(TypeInfo& type);
void DescribeEnumMembers(TypeInfo& type, const EnumType& members);
void DescribeContainer(TypeInfo& type, TypeKind kind, std::vector<const TypeInfo*> arguments);

template <class T>
void DescribeInteger(TypeInfo& type) {
    DescribeNumber(type, TypeKind::Integer, sizeof(T), std::is_unsigned_v<T>);
    // Unsigned 64-bit values above the signed maximum come out negative, and the way back restores
    // the same bits. For narrower types the way back keeps only the low bits: 300 written to an
    // 8-bit unsigned integer becomes 44.
    type.operations.toInteger = [](const void* value) { return static_cast<int64_t>(ValueAt<T>(value)); };
    type.operations.fromInteger = [](void* value, int64_t integer) { ValueAt<T>(value) = static_cast<T>(integer); };
}

template <class T>
void DescribeEnum(TypeInfo& type) {
    // An enumeration without Boost.Describe data gets an empty member list but can still be
    // converted to and from integers.
    if constexpr (DescribedEnumeration<T>) {
        DescribeEnumMembers(type, Enums::TypeOf<T>());
    } else {
        DescribeEnumMembers(type, EnumType(type.name, FlagsEnumeration<T>, {}));
    }
    type.operations.toInteger = [](const void* value) { return Enums::ToIntegral(ValueAt<T>(value)); };
    type.operations.fromInteger = [](void* value, int64_t integer) { ValueAt<T>(value) = Enums::ToEnum<T>(integer); };
}

template <class T>
void DescribeNullable(TypeInfo& type) {
    using Target = std::remove_cvref_t<decltype(*std::declval<T>())>;
    // Target has lost its reference and const, so a pointer to const T and a pointer to T both
    // have T as their argument.
    DescribeContainer(type, TypeKind::Nullable, {&TypeOf<Target>::Raw()});
    type.isBorrowing = std::is_pointer_v<T>;
    // Tests for presence, not for the value held: an optional int that holds 0 is not zero.
    type.operations.isZero = [](const void* value) { return !ValueAt<T>(value); };
    // Gives one entry, or none when empty. Share receives the shared pointer itself, while the
    // other kinds can offer only a reference to their target.
    type.operations.listContents = [](const void* value, std::vector<Object>& contents) {
        if constexpr (SharedPointer<T>) {
            if (ValueAt<T>(value)) contents.push_back(Object::Share(ValueAt<T>(value)));
        } else {
            if (ValueAt<T>(value)) contents.push_back(Object::Borrow(*ValueAt<T>(value)));
        }
    };
    // Replaces what is held instead of adding to it, and ignores the key. A plain pointer takes
    // the address of the target, which must then outlive it; an optional stores a value.
    type.operations.add = [](void* value, const Object& target, const Object&) {
        if constexpr (SharedPointer<T>) {
            ValueAt<T>(value) = target.AsShared<Target>();
        } else if constexpr (std::is_pointer_v<T>) {
            ValueAt<T>(value) = &target.As<Target>();
        } else {
            ValueAt<T>(value) = target.As<Target>();
        }
    };
}

template <class T>
void DescribeDictionary(TypeInfo& type) {
    using Key = typename T::key_type;
    using Element = typename T::mapped_type;
    // The key goes first, since ElementType takes the last argument as the element.
    DescribeContainer(type, TypeKind::Dictionary, {&TypeOf<Key>::Raw(), &TypeOf<Element>::Raw()});
    // Keys and elements alternate, so a map of a to 1 and b to 2 lists a, 1, b, 2 and must be read
    // in pairs. The entries refer into the map and must not outlast it.
    type.operations.listContents = [](const void* value, std::vector<Object>& contents) {
        for (const auto& [key, element] : ValueAt<T>(value)) {
            contents.push_back(Object::Borrow(key));
            contents.push_back(Object::Borrow(element));
        }
    };
    type.operations.add = [](void* value, const Object& element, const Object& key) {
        // Assigning through the index makes a repeated key overwrite its earlier element.
        ValueAt<T>(value)[key.To<Key>()] = element.To<Element>();
    };
}

template <class T>
void DescribeSequence(TypeInfo& type) {
    using Element = typename T::value_type;
    // Dictionaries were picked out before this call, so a `key_type` here means a set.
    constexpr bool IsSet = requires { typename T::key_type; };
    DescribeContainer(type, IsSet ? TypeKind::Set : TypeKind::List, {&TypeOf<Element>::Raw()});
    // Borrowed entries refer into the container, so growing a vector can leave them dangling.
    type.operations.listContents = [](const void* value, std::vector<Object>& contents) {
        for (const Element& element : ValueAt<T>(value)) {
            // A vector of booleans has no elements to point to.
            if constexpr (std::same_as<Element, bool>) {
                contents.push_back(Object::Box(element));
            } else {
                contents.push_back(Object::Borrow(element));
            }
        }
    };
    // A set ignores an element it already has, while a list appends it again. The key plays no
    // part in either.
    type.operations.add = [](void* value, const Object& element, const Object&) {
        if constexpr (IsSet) {
            ValueAt<T>(value).insert(element.To<Element>());
        } else {
            ValueAt<T>(value).push_back(element.To<Element>());
        }
    };
}

template <class T>
void DescribeKind(TypeInfo& type) {
    // Must come before the integral test, which bool also passes; it would otherwise be described
    // as an integer.
    if constexpr (std::same_as<T, bool>) {
        DescribeNumber(type, TypeKind::Boolean, sizeof(T), false);
    } else if constexpr (std::integral<T>) {
        DescribeInteger<T>(type);
    } else if constexpr (std::floating_point<T>) {
        // Any floating-point type other than float, long double included, is filed as Double.
        DescribeNumber(type, std::same_as<T, float> ? TypeKind::Single : TypeKind::Double, sizeof(T), false);
    } else if constexpr (std::same_as<T, std::string>) {
        DescribeText(type);
    } else if constexpr (std::is_enum_v<T>) {
        DescribeEnum<T>(type);
    } else if constexpr (requires { T::Describe(type); }) {
        T::Describe(type);
    }
}

template <class T>
void Describe(TypeInfo& type) {
    type.isAbstract = std::is_abstract_v<T>;
    // Without a usable constructor, as for an abstract class, `create` stays null and
    // TypeInfo::Create without arguments raises its error.
    if constexpr (requires { TypeAccess::New<T>(); }) {
        type.operations.create = [] { return Object(TypeOf<T>::Raw(), std::shared_ptr<T>(TypeAccess::New<T>())); };
    }

    if constexpr (SharedPointer<T> || Optional<T> || std::is_pointer_v<T>) {
        DescribeNullable<T>(type);
    } else if constexpr (Collection<T> && requires { typename T::mapped_type; }) {
        DescribeDictionary<T>(type);
    } else if constexpr (Collection<T>) {
        DescribeSequence<T>(type);
    } else {
        DescribeKind<T>(type);
        // Comparing with T() needs a default constructor and equality, which std::regular
        // guarantees. Collections do not come here and have no `isZero`.
        if constexpr (std::regular<T> && !std::is_polymorphic_v<T>) {
            type.operations.isZero = [](const void* value) { return ValueAt<T>(value) == T(); };
        }
    }
}

}  // namespace Detail
}  // namespace Quorvel
