// A big integer as text for the player. It stands apart from scientific_notation.h, being slow to compile.
#pragma once

#include <string>

#include "framework/client/text/scientific_notation.h"
#include "framework/core/math/big_integer.h"

namespace Quorvel::ScientificNotation {

inline std::string ToShortString(const BigInteger& value) {
    return value.str();
}

}  // namespace Quorvel::ScientificNotation
