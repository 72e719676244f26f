// Shader keywords as switches.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/render/material.h"

namespace Quorvel::MaterialExtensions {

inline void SetKeyword(Material& material, std::string_view keyword, bool on) {
    on ? material.EnableKeyword(keyword) : material.DisableKeyword(keyword);
}

}  // namespace Quorvel::MaterialExtensions
