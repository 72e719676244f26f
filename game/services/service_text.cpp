#include "game/services/service_text.h"

#include "framework/client/text/rich_tag.h"

namespace Purrbit::ServiceText {

std::string Tag(std::string_view area) {
    constexpr Color Yellow = Color::Rgb(0xffff00);
    return "[" + RichTag::Colored(Yellow, area) + "]";
}

}  // namespace Purrbit::ServiceText
