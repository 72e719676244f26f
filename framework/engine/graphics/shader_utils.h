// Copies a property from one material to another. Unless both have it, nothing happens.
#pragma once

#include <string_view>

#include "framework/core/quorvel.h"
#include "platform/render/material.h"

namespace Quorvel::ShaderUtils {

inline void CopyColorFrom(Material& target, std::string_view property, const Material& source) {
    if (target.HasProperty(property) && source.HasProperty(property)) {
        target.SetColor(property, source.GetColor(property));
    }
}

inline void CopyFloatFrom(Material& target, std::string_view property, const Material& source) {
    if (target.HasProperty(property) && source.HasProperty(property)) {
        target.SetFloat(property, source.GetFloat(property));
    }
}

}  // namespace Quorvel::ShaderUtils
