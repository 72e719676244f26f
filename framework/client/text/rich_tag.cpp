/*
 * Builds markup by plain formatting, and makes Number, BigNumber and GrayArrow by nesting the
 * basic wrappers. Text goes in unescaped, which the nesting relies on: tags inside it stay tags.
 */
#include "framework/client/text/rich_tag.h"

#include <fmt/format.h>

#include "platform/render/color32.h"

namespace Quorvel::RichTag {
namespace {

constexpr std::string_view NumberColor = "#48cd6f";
constexpr std::string_view ArrowColor = "#b5b5cb";
// Prints as "120", since fmt writes a whole float without a decimal point.
constexpr float BigNumberPercent = 120;

}  // namespace

std::string Colored(Color color, std::string_view text) {
    const Color32 bytes = ToColor32(color);
    // Two upper-case hex digits for each channel: 255, 128, 0 gives "#FF8000". The string then
    // selects the other overload.
    return Colored(fmt::format("#{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b), text);
}

std::string Colored(std::string_view color, std::string_view text) {
    return fmt::format("<color={0}>{1}</color>", color, text);
}

std::string RelScale(float percent, std::string_view text) {
    return fmt::format("<size={0}%>{1}</size>", percent, text);
}

std::string FontSize(float size, std::string_view text) {
    return fmt::format("<size={0}>{1}</size>", size, text);
}

std::string VOffset(float offset, std::string_view text) {
    return fmt::format("<voffset={0}om>{1}</voffset>", offset, text);
}

std::string Style(std::string_view name) {
    return fmt::format("<style={}>", name);
}

std::string Number(std::string_view value) {
    return Colored(NumberColor, value);
}

std::string BigNumber(std::string_view value) {
    return RelScale(BigNumberPercent, Number(value));
}

std::string GrayArrow() {
    return Colored(ArrowColor, "<sprite name=arrow>");
}

}  // namespace Quorvel::RichTag
