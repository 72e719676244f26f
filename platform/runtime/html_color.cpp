/*
 * Checks the shape of the text, then reads all its digits as one hexadecimal number.
 */
#include "platform/runtime/html_color.h"

#include <charconv>

namespace Platform {

std::optional<Color> ParseHtmlColor(std::string_view text) {
    constexpr std::string_view Opaque = "#rrggbb";
    constexpr std::string_view WithAlpha = "#rrggbbaa";
    constexpr int Hexadecimal = 16;

    if (!text.starts_with('#') || (text.size() != Opaque.size() && text.size() != WithAlpha.size()))
        return std::nullopt;
    const char* end = text.data() + text.size();
    unsigned number = 0;
    // Parsing must reach the end: "#12345g" stops at the g and is refused.
    if (std::from_chars(text.data() + 1, end, number, Hexadecimal).ptr != end) return std::nullopt;

    if (text.size() == Opaque.size()) return Color::Rgb(number);
    // "#ff000080" gives 0xff0000 as the colour and 0x80 / 255, about 0.5, as alpha.
    return Color::Rgb(number >> 8U, static_cast<float>(number & 0xFFU) / 255);
}

}  // namespace Platform
