// Marks an element for the filtered pointer test of `UiInputExtensions`.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/scene/component.h"

namespace Quorvel {

class UIClickFilter final : public Component {};

}  // namespace Quorvel
