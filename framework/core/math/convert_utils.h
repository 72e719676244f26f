// Four 16-bit parts as one 64-bit integer, the first part highest.
#pragma once

#include <array>
#include <cstdint>

#include "framework/core/quorvel.h"

namespace Quorvel::ConvertUtils {

inline constexpr int PartBits = 16;

/// Takes the low 16 bits of each part.
constexpr int64_t ToLong(int64_t s0, int64_t s1, int64_t s2, int64_t s3) {
    uint64_t packed = 0;
    for (const int64_t part : {s0, s1, s2, s3}) packed = packed << PartBits | static_cast<uint16_t>(part);
    return static_cast<int64_t>(packed);
}

constexpr std::array<int16_t, 4> ToShortArray(int64_t source) {
    const auto part = [source](int place) { return static_cast<int16_t>(source >> place * PartBits); };
    return {part(3), part(2), part(1), part(0)};
}

}  // namespace Quorvel::ConvertUtils
