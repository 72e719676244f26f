// Amounts as text for the player. The form for big integers is in big_integer_notation.h.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/quorvel.h"

namespace Quorvel::ScientificNotation {

inline constexpr std::string_view MinPlusBody = "{0}+";
inline constexpr std::string_view MinHyphenMaxBody = "{0}-{1}";

/// Cut to a whole number that fits 64 bits. NaN gives "0".
std::string ToShortString(double value);
/// "12/s"
std::string ToPerSeconds(double value);

/// "2.5+" for a random reward, else the whole number.
std::string FormatRewardValue(double minimum, bool hasRandom);
/// "2.5-4" for a random reward, else the minimum's whole number.
std::string FormatRewardValue(double minimum, double maximum, bool hasRandom);

}  // namespace Quorvel::ScientificNotation
