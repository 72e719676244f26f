// Enumerations whose members are bits:
//
//     enum class Sides { None = 0, Left = 1, Right = 2 };
//     QUORVEL_FLAGS(Sides)
#pragma once

#include <cstdint>
#include <type_traits>

#include "framework/core/quorvel.h"

/// Marks an enumeration as bit flags, and gives it `|`. It goes in the enumeration's namespace.
// The macro declares functions, so neither its argument, a type, nor its body can stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QUORVEL_FLAGS(Enum)                                     \
    [[maybe_unused]] constexpr Enum operator|(Enum a, Enum b) { \
        return ::Quorvel::EnumExtensions::With(a, b);           \
    }                                                           \
    [[maybe_unused]] constexpr void MarkAsFlags(Enum) {}
// NOLINTEND(bugprone-macro-parentheses)

namespace Quorvel {

template <class T>
concept Enumeration = std::is_enum_v<T> && sizeof(T) <= sizeof(uint32_t);

template <class T>
concept FlagsEnumeration = Enumeration<T> && requires(T value) { MarkAsFlags(value); };

namespace EnumExtensions {

/// Whether every one of `bits` is set, which is true of no bits.
template <Enumeration T>
constexpr bool Has(T flags, T bits) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(bits)) == static_cast<uint32_t>(bits);
}

template <Enumeration T>
constexpr T With(T flags, T bits) {
    return static_cast<T>(static_cast<uint32_t>(flags) | static_cast<uint32_t>(bits));
}

template <Enumeration T>
constexpr T Remove(T flags, T bits) {
    return static_cast<T>(static_cast<uint32_t>(flags) & ~static_cast<uint32_t>(bits));
}

template <Enumeration T>
constexpr T With(T flags, T bits, bool isOn) {
    return isOn ? With(flags, bits) : Remove(flags, bits);
}

}  // namespace EnumExtensions
}  // namespace Quorvel
