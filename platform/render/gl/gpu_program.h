// One pass of a shader, compiled for a set of keywords.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/material.h"

namespace Platform {

class GpuProgram {
public:
    /// The locations of a vertex's parts.
    enum Attribute : uint32_t { Position, Uv, Tint };

    /// Text that does not compile is logged, and leaves the program invalid.
    GpuProgram(const Material& material, int pass, bool isTextured);
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;
    ~GpuProgram();

    bool IsValid() const { return _isValid; }

    /// Makes it current, with the material's values.
    void Use(const Material& material, Vector2Int targetSize, Vector2Int textureSize) const;

private:
    struct Property {
        std::string name;
        int location;
    };

    uint32_t _id;
    bool _isValid = false;
    int _targetSize = -1;
    int _texelSize = -1;
    std::vector<Property> _properties;
};

}  // namespace Platform
