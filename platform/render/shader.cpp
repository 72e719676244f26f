/*
 * Keeps one table of shaders by name for each engine. `Register` adds to it and `Get` looks names
 * up, and both hand out shared pointers to constant shaders.
 */
#include "platform/render/shader.h"

#include <fmt/format.h>

#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"

namespace Platform::Shaders {
namespace {

constexpr const char* TintedTexture = "vec4 Shade() { return Sample(uv) * tint; }";

struct ShaderTable {
    std::map<std::string, ShaderPtr, std::less<>> byName;

    // The built-in shaders enter before any other, so registering under their names returns these.
    ShaderTable() {
        Add({.name = std::string(Default), .passes = {TintedTexture}});
        Add({.name = std::string(Additive), .passes = {TintedTexture}, .blend = BlendMode::Additive});
    }

    ShaderPtr Add(Shader shader) {
        // The key is copied from the name before the shader is moved from.
        ShaderPtr& entry = byName[shader.name];
        if (!entry) entry = std::make_shared<const Shader>(std::move(shader));
        return entry;
    }
};

}  // namespace

ShaderPtr Register(Shader shader) {
    if (shader.passes.empty()) throw ArgumentError(fmt::format("The shader '{}' has no pass.", shader.name));
    return Engine::Instance<ShaderTable>().Add(std::move(shader));
}

ShaderPtr Get(std::string_view name) {
    const auto& shaders = Engine::Instance<ShaderTable>().byName;
    // `find` leaves the table as it is, where indexing would insert a null entry for an unknown
    // name.
    const auto found = shaders.find(name);
    if (found == shaders.end()) throw ContentError(fmt::format("There is no shader '{}'.", name));
    return found->second;
}

}  // namespace Platform::Shaders
