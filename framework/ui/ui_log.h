// The lines by which screens and views tell what they do.
#pragma once

#include <string_view>
#include <typeindex>

#include "framework/core/quorvel.h"
#include "platform/runtime/log.h"
#include "platform/runtime/type_name.h"

namespace Quorvel {

/// "[UI][BankView] Show"
inline void LogUIStep(std::type_index who, std::string_view step) {
    Log::Info("[UI][{}] {}", ShortTypeName(who), step);
}

}  // namespace Quorvel
