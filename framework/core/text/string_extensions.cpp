#include "framework/core/text/string_extensions.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/text/unicode.h"
#include "platform/runtime/errors.h"

namespace Quorvel::StringExtensions {
namespace {

constexpr std::string_view Ellipsis = "...";

/// How many whole characters fit into that many 16-bit units.
size_t CountFitting(std::u32string_view characters, int units) {
    constexpr char32_t LargestSingleUnit = 0xFFFF;
    size_t count = 0;
    for (const char32_t character : characters) {
        units -= character > LargestSingleUnit ? 2 : 1;
        if (units < 0) break;
        ++count;
    }
    return count;
}

bool IgnoresCase(StringComparison comparison) {
    using enum StringComparison;
    return comparison == CurrentCultureIgnoreCase || comparison == InvariantCultureIgnoreCase ||
           comparison == OrdinalIgnoreCase;
}

}  // namespace

bool IsBlank(std::string_view text) {
    while (!text.empty()) {
        if (!Unicode::IsWhiteSpace(Unicode::TakeFirst(text))) return false;
    }
    return true;
}

std::string Trim(std::string_view text) {
    const std::u32string characters = Unicode::ToUtf32(text);
    std::u32string_view rest = characters;
    while (!rest.empty() && Unicode::IsWhiteSpace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && Unicode::IsWhiteSpace(rest.back())) rest.remove_suffix(1);
    return Unicode::ToUtf8(rest);
}

std::vector<std::string_view> Split(std::string_view text, char separator, EmptyParts emptyParts) {
    std::vector<std::string_view> parts;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || emptyParts == EmptyParts::Keep) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Take(std::string_view text, int maxLength) {
    if (text.empty()) return {};
    if (maxLength < 0) throw ArgumentError("maxLength");
    const std::u32string characters = Unicode::ToUtf32(text);
    return Unicode::ToUtf8(characters.substr(0, CountFitting(characters, maxLength)));
}

std::string ClampWithEllipsis(std::string_view text, int maxLength) {
    constexpr int EllipsisLength = Ellipsis.size();
    if (maxLength <= EllipsisLength || Unicode::Length(text) <= maxLength) return Take(text, std::max(maxLength, 0));
    return Take(text, maxLength - EllipsisLength).append(Ellipsis);
}

std::string Replace(std::string_view text, std::string_view oldValue, std::string_view newValue,
                    StringComparison comparison) {
    if (oldValue.empty()) return std::string(text);

    // Lower-casing keeps the number of characters, so a position in `searched` is one in `source` too.
    const auto comparable = [comparison](std::string_view part) {
        return IgnoresCase(comparison) ? Unicode::ToUtf32(Unicode::ToLower(part)) : Unicode::ToUtf32(part);
    };
    const std::u32string source = Unicode::ToUtf32(text);
    const std::u32string searched = comparable(text);
    const std::u32string sought = comparable(oldValue);

    std::string result;
    size_t start = 0;
    for (size_t hit = searched.find(sought); hit != std::u32string::npos; hit = searched.find(sought, start)) {
        result.append(Unicode::ToUtf8(source.substr(start, hit - start))).append(newValue);
        start = hit + sought.size();
    }
    return result + Unicode::ToUtf8(source.substr(start));
}

std::string ReplaceAt(std::string_view input, int index, char32_t newChar) {
    if (index < 0 || index >= Unicode::Length(input))
        throw IndexError(fmt::format("The index {} is outside the text.", index));
    std::u32string characters = Unicode::ToUtf32(input);
    characters[CountFitting(characters, index)] = newChar;
    return Unicode::ToUtf8(characters);
}

}  // namespace Quorvel::StringExtensions
