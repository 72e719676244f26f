/*
 * Turns amounts into text by two routes: fixed values lose their fraction in TruncateToLong, while
 * the bounds of random rewards keep theirs through General.
 */
#include "framework/client/text/scientific_notation.h"

#include <fmt/format.h>

#include "framework/client/text/time_extensions.h"
#include "framework/core/math/math_ex.h"
#include "platform/assets/localization.h"

namespace Quorvel::ScientificNotation {
namespace {

/// With up to 15 digits, and an exponent only where those do not reach.
std::string General(double value) {
    // Fifteen digits hide binary noise, so 0.1 + 0.2 gives "0.3". The exponent starts at "1E+15".
    return fmt::format("{:.15G}", value);
}

}  // namespace

std::string ToShortString(double value) {
    return std::to_string(MathEx::TruncateToLong(value));
}

std::string ToPerSeconds(double value) {
    return ToShortString(value) + "/" + Localization::Translate(TimeExtensions::CommonSecond);
}

std::string FormatRewardValue(double minimum, bool hasRandom) {
    return hasRandom ? fmt::format(MinPlusBody, General(minimum)) : ToShortString(minimum);
}

std::string FormatRewardValue(double minimum, double maximum, bool hasRandom) {
    // Equal bounds are not merged: a random 3 to 3 gives "3-3".
    return hasRandom ? fmt::format(MinHyphenMaxBody, General(minimum), General(maximum)) : ToShortString(minimum);
}

}  // namespace Quorvel::ScientificNotation
