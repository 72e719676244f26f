// Cutting, splitting and replacing in UTF-8 text. Lengths and indexes count 16-bit units, and a character that takes
// two of them is never cut in half.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/quorvel.h"

namespace Quorvel {

/// Every culture compares as the ordinal kind does.
enum class StringComparison {
    CurrentCulture,
    CurrentCultureIgnoreCase,
    InvariantCulture,
    InvariantCultureIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase,
};

enum class EmptyParts { Keep, Drop };

namespace StringExtensions {

inline bool IsNullOrEmpty(std::optional<std::string_view> text) {
    return !text || text->empty();
}

/// Empty, or all white space.
bool IsBlank(std::string_view text);
/// Without the white space at both ends.
std::string Trim(std::string_view text);

/// The parts are views of `text`.
std::vector<std::string_view> Split(std::string_view text, char separator, EmptyParts emptyParts = EmptyParts::Keep);

/// The start of the text, at most `maxLength` long.
std::string Take(std::string_view text, int maxLength);
/// The same, but a text that is cut to more than three units ends in "...".
std::string ClampWithEllipsis(std::string_view text, int maxLength);

/// Replaces every occurrence, from the left and without overlaps.
std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue,
                    StringComparison comparison = StringComparison::Ordinal);
/// Replaces the whole character that has a unit at `index`.
std::string ReplaceAt(std::string_view input, int index, char32_t newChar);

}  // namespace StringExtensions
}  // namespace Quorvel
