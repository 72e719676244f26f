/*
 * Builds the coloured tag of a log line by wrapping the area's name in one fixed yellow.
 */
#include "game/services/service_text.h"

#include "framework/client/text/rich_tag.h"

namespace Purrbit::ServiceText {

std::string Tag(std::string_view area) {
    constexpr Color EngineYellow = Color::Rgb(0xFFEB04);
    return RichTag::Colored(EngineYellow, area);
}

}  // namespace Purrbit::ServiceText
