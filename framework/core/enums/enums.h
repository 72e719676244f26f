// Enumerations as numbers and as text. One that is read or written by name lists its members for Boost.Describe:
//
//     BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Hungry)
//
//     enum class Size { Small = 1, Large = 4 };
//     BOOST_DESCRIBE_ENUM(Size, Small, Large)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include "framework/core/enums/enum_extensions.h"
#include "platform/runtime/type_name.h"

namespace Quorvel {

template <class T>
concept DescribedEnumeration = Enumeration<T> && boost::describe::has_describe_enumerators<T>::value;

/// An enumeration at run time. Its values are the 32 bits of the members, zero-extended.
class EnumType {
public:
    struct Member {
        std::string_view name;
        int64_t value;
    };

    EnumType(std::string name, bool isFlags, std::vector<Member> members);

    /// Without namespaces.
    const std::string& Name() const { return _name; }
    bool IsFlags() const { return _isFlags; }
    /// Ascending by value; those that share one, as they were declared.
    const std::vector<Member>& Members() const { return _members; }
    bool IsDefined(int64_t value) const;

    /// The member's name; for flags that are no single member, their names joined by ", "; else the number.
    std::string ToString(int64_t value) const;

    /// Reads a member's name, several separated by commas as their combination, or any 32-bit integer.
    std::optional<int64_t> TryParse(std::string_view text, bool ignoreCase) const;

    /// Raises the `StateError` for a text that stands for no value.
    [[noreturn]] void ThrowUnknown(std::string_view text) const;

private:
    std::optional<int64_t> FindValue(std::string_view name, bool ignoreCase) const;

    std::string _name;
    bool _isFlags;
    std::vector<Member> _members;
};

namespace Enums {

template <Enumeration T>
constexpr int64_t ToIntegral(T value) {
    return static_cast<uint32_t>(value);
}

/// From the low 32 bits.
template <Enumeration T>
constexpr T ToEnum(int64_t value) {
    return static_cast<T>(static_cast<std::underlying_type_t<T>>(value));
}

template <DescribedEnumeration T>
const EnumType& TypeOf() {
    static const EnumType type = []<template <class...> class List, class... Members>(List<Members...>) {
        return EnumType(ShortTypeName(typeid(T)), FlagsEnumeration<T>,
                        {EnumType::Member{Members::name, ToIntegral(Members::value)}...});
    }(boost::describe::describe_enumerators<T>());
    return type;
}

/// Reads the text as `EnumType::TryParse` does, and raises `StateError` where that gives nothing.
int64_t ToEnum(const EnumType& type, std::string_view text, bool ignoreCase = true);

template <DescribedEnumeration T>
T ToEnum(std::string_view text, bool ignoreCase = true) {
    return ToEnum<T>(ToEnum(TypeOf<T>(), text, ignoreCase));
}

template <DescribedEnumeration T>
std::string ToString(T value) {
    return TypeOf<T>().ToString(ToIntegral(value));
}

}  // namespace Enums
}  // namespace Quorvel
