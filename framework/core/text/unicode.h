// Characters of UTF-8 text: their case, white space, and their 16-bit form. None of it depends on the user's locale.
// Malformed input never fails: a bad sequence counts as U+FFFD.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/quorvel.h"

namespace Quorvel {
namespace Unicode {

/// Takes the first character off a text that is not empty; a bad sequence gives U+FFFD and loses its first byte.
char32_t TakeFirst(std::string_view& text);
/// The offset of the first byte that begins no whole character, or nothing for UTF-8 text.
std::optional<size_t> FindInvalid(std::string_view text);

std::u32string ToUtf32(std::string_view text);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u32string_view text);
/// Half a surrogate pair becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

/// In 16-bit units.
int Length(std::string_view text);

bool IsWhiteSpace(char32_t character);
bool IsUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToLower(std::string_view text);

/// Negative, zero or positive, by the codes of the lower-case characters.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Unicode

struct IgnoreCaseLess {
    using is_transparent = void;

    bool operator()(std::string_view a, std::string_view b) const { return Unicode::CompareIgnoreCase(a, b) < 0; }
};

template <class Value>
using IgnoreCaseMap = std::map<std::string, Value, IgnoreCaseLess>;

}  // namespace Quorvel
