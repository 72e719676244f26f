// How the label of a price or reward is wanted. The framework's own processors ignore it.
#pragma once

#include "framework/core/enums/enum_extensions.h"

namespace Quorvel {

enum class LabelOptions { None = 2, NonRich = 4, Default = None };
QUORVEL_FLAGS(LabelOptions)

}  // namespace Quorvel
