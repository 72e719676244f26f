#include "framework/core/text/unicode.h"

#include <algorithm>
#include <iterator>
#include <locale>

#include <utf8.h>

namespace Quorvel::Unicode {
namespace {

constexpr char32_t Replacement = U'\uFFFD';

const std::ctype<wchar_t>& Characters() {
    static const std::locale neutral("C.UTF-8");
    static const auto& characters = std::use_facet<std::ctype<wchar_t>>(neutral);
    return characters;
}

/// Takes the first character off a text that is not empty.
char32_t TakeFirst(std::string_view& text) {
    auto end = text.begin();
    try {
        const char32_t character = utf8::next(end, text.end());
        text = {end, text.end()};
        return character;
    } catch (const utf8::exception&) {
        text.remove_prefix(1);
        return Replacement;
    }
}

}  // namespace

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
    for (const char32_t character : text) {
        try {
            utf8::append(character, result);
        } catch (const utf8::invalid_code_point&) {
            utf8::append(Replacement, result);
        }
    }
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
