// Wraps text in the tags of rich-text labels.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/quorvel.h"
#include "platform/runtime/math.h"

namespace Quorvel::RichTag {

/// The alpha is dropped.
std::string Colored(Color color, std::string_view text);
std::string Colored(std::string_view color, std::string_view text);

std::string RelScale(float percent, std::string_view text);
std::string FontSize(float size, std::string_view text);
std::string VOffset(float offset, std::string_view text);
/// Only the opening tag.
std::string Style(std::string_view name);

/// In green.
std::string Number(std::string_view value);
std::string BigNumber(std::string_view value);
std::string GrayArrow();

}  // namespace Quorvel::RichTag
