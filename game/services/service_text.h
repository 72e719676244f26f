// How the services write truth values and the tags of their log lines.
#pragma once

#include <string>
#include <string_view>

#include "game/shell/purrbit.h"

namespace Purrbit::ServiceText {

constexpr std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

/// The area's name in the engine's yellow, as rich text: the tag of the analytics' log lines.
std::string Tag(std::string_view area);

}  // namespace Purrbit::ServiceText
