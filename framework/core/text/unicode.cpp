#include "framework/core/text/unicode.h"

#include <algorithm>
#include <iterator>
#include <locale>
#include <optional>

#include <utf8.h>

namespace Quorvel::Unicode {
namespace {

constexpr char32_t Replacement = U'\uFFFD';
/// The most bytes that one character takes.
constexpr size_t LongestSequence = 4;

const std::ctype<wchar_t>& Characters() {
    static const std::locale neutral("C.UTF-8");
    static const auto& characters = std::use_facet<std::ctype<wchar_t>>(neutral);
    return characters;
}

/// A character that UTF-8 can carry: no half of a surrogate pair, nothing beyond the last plane.
bool IsScalarValue(char32_t character) {
    constexpr char32_t FirstSurrogate = 0xD800;
    constexpr char32_t LastSurrogate = 0xDFFF;
    constexpr char32_t LastCharacter = 0x10FFFF;
    return character < FirstSurrogate || (character > LastSurrogate && character <= LastCharacter);
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    // No character is longer than the window, so the window is bad from its first byte exactly when the text is.
    const std::string_view window = text.substr(0, LongestSequence);
    if (utf8::find_invalid(window.begin(), window.end()) == window.begin()) {
        text.remove_prefix(1);
        return Replacement;
    }
    auto end = text.begin();
    const char32_t character = utf8::unchecked::next(end);
    text = {end, text.end()};
    return character;
}

std::optional<size_t> FindInvalid(std::string_view text) {
    const auto bad = utf8::find_invalid(text.begin(), text.end());
    return bad == text.end() ? std::nullopt : std::optional<size_t>(bad - text.begin());
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeFirst(text);
    return characters;
}

std::u16string ToUtf16(std::string_view text) {
    return utf8::utf8to16(ToUtf8(ToUtf32(text)));
}

std::string ToUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text)
        utf8::unchecked::append(IsScalarValue(character) ? character : Replacement, std::back_inserter(result));
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    while (!text.empty()) {
        const bool isPair = text.size() > 1 && (text[0] & 0xFC00) == 0xD800 && (text[1] & 0xFC00) == 0xDC00;
        result += isPair ? utf8::utf16to8(text.substr(0, 2)) : ToUtf8(std::u32string(1, text[0]));
        text.remove_prefix(isPair ? 2 : 1);
    }
    return result;
}

int Length(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

bool IsWhiteSpace(char32_t character) {
    // The C library leaves out the next-line character and the spaces that forbid a line break.
    constexpr std::u32string_view Others = U"\u0085\u00A0\u2007\u202F";
    return Characters().is(std::ctype_base::space, static_cast<wchar_t>(character)) ||
           Others.find(character) != std::u32string_view::npos;
}

bool IsUpper(char32_t character) {
    return Characters().is(std::ctype_base::upper, static_cast<wchar_t>(character));
}

char32_t ToLower(char32_t character) {
    return static_cast<char32_t>(Characters().tolower(static_cast<wchar_t>(character)));
}

std::string ToLower(std::string_view text) {
    std::u32string characters = ToUtf32(text);
    for (char32_t& character : characters) character = ToLower(character);
    return ToUtf8(characters);
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        const char32_t first = ToLower(TakeFirst(a));
        const char32_t second = ToLower(TakeFirst(b));
        if (first != second) return first < second ? -1 : 1;
    }
    return int{!a.empty()} - int{!b.empty()};
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return CompareIgnoreCase(a, b) == 0;
}

}  // namespace Quorvel::Unicode
