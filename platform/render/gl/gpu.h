// The engine's use of the window's OpenGL ES 3 context: its programs and buffers, and the calls that draw.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/surface.h"
#include "platform/runtime/event.h"

namespace Platform {

class GpuProgram;
class Window;

class Gpu {
public:
    /// The last moment at which a GL object can be deleted.
    Event<> Closing;

    /// Null in an engine without a window.
    static Gpu* Find();

    explicit Gpu(const Window& window);
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    void Clear(const Surface& surface, Color color);
    void Draw(const DrawList& list, const Surface& surface);
    void Draw(std::span<const DrawList::Batch> batches, const Surface& surface);
    Image ReadWindow();
    void Finish();

    /// Since the start.
    int64_t DrawCalls() const { return _drawCalls; }

private:
    /// The shader, its pass, whether there is a texture, and the keywords.
    using ProgramKey = std::tuple<ShaderPtr, int, bool, Material::KeywordSet>;

    void Draw(const DrawList::Batch& batch, const Surface& surface);
    const GpuProgram& ProgramFor(const Material& material, const DrawStyle& style);

    const Window& _window;
    Material _defaultMaterial;
    std::map<ProgramKey, std::unique_ptr<GpuProgram>, std::less<>> _programs;
    uint32_t _vertexArray = 0;
    uint32_t _vertexBuffer = 0;
    uint32_t _indexBuffer = 0;
    int64_t _drawCalls = 0;
};

}  // namespace Platform
