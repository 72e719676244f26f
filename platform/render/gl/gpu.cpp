/*
 * Draws batches of triangles through OpenGL ES, one draw call each. A single vertex array and one
 * pair of buffers serve every batch, and each batch refills them. Drawing binds the surface once,
 * then sets texture, program, scissor and blending for each batch, so no batch relies on what the
 * one before it left. Programs are built when first needed and kept in a map. Colours are blended
 * and cleared as premultiplied ones.
 */
#include "platform/render/gl/gpu.h"

#include <algorithm>
#include <cstddef>

#include <GLES3/gl3.h>

#include "platform/device/window.h"
#include "platform/render/gl/gpu_program.h"
#include "platform/render/gl/gpu_texture.h"
#include "platform/render/texture.h"
#include "platform/runtime/engine.h"

namespace Platform {
namespace {

// Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0. The
// call also records the buffer bound to `GL_ARRAY_BUFFER` at that moment, so the vertex buffer
// must be bound before.
void DescribeAttribute(GpuProgram::Attribute attribute, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    // GL takes the offset into the bound buffer as a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

// Replaces the buffer's whole contents, so each batch starts at offset 0.
template <class T>
void Fill(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

// Framebuffer 0 is the window's own.
void Bind(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.texture ? surface.texture->OnGpu().Framebuffer() : 0);
    glViewport(surface.origin.x, surface.origin.y, surface.size.x, surface.size.y);
}

// A clip counts from the surface's origin. Without one the scissor is still set, to the whole
// surface, because the test stays enabled and would otherwise keep the last batch's clip.
void Scissor(const Surface& surface, std::optional<Rect> clip) {
    const Vector2Int origin = clip ? surface.origin + Vector2Int(clip->min) : surface.origin;
    const Vector2Int size = clip ? Vector2Int(clip->Size()) : surface.size;
    glScissor(origin.x, origin.y, size.x, size.y);
}

void Blend(BlendMode mode) {
    if (mode == BlendMode::Replace) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (mode == BlendMode::Alpha) {
        // The source factor of one expects colours already multiplied by their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        // Adds the colour but keeps the target's alpha, so a glow does not make a transparent
        // target more opaque.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    }
}

/// Such a batch, a sky or the blurred picture behind a window, is drawn faster without blending, and looks the same.
bool IsSolid(const DrawList::Batch& batch) {
    return (!batch.style.texture || batch.style.texture->IsOpaque()) && !batch.style.material &&
           std::ranges::all_of(batch.mesh.vertices, [](const Vertex& v) { return v.color.a == Color32::Opaque; });
}

}  // namespace

Gpu* Gpu::Find() {
    return Engine::FindInstance<Gpu>();
}

Gpu::Gpu(const Window& window) : _window(window) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);

    // These stay bound for good.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex array remembers this binding, so it has to be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeAttribute(GpuProgram::Position, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(GpuProgram::Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(GpuProgram::Tint, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
}

// Listeners run before anything is deleted here. The programs, being members, are destroyed only
// after this body.
Gpu::~Gpu() {
    Closing.Raise();
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void Gpu::Clear(const Surface& surface, Color color) {
    Bind(surface);
    // `glClear` obeys the scissor, so a clip left by an earlier batch would limit it.
    Scissor(surface, std::nullopt);
    // Premultiplies: red at half alpha, (1, 0, 0, 0.5), is stored as (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Draw(const DrawList& list, const Surface& surface) {
    Draw(list.Batches(), surface);
}

void Gpu::Draw(std::span<const DrawList::Batch> batches, const Surface& surface) {
    Bind(surface);
    for (const DrawList::Batch& batch : batches) Draw(batch, surface);
}

Image Gpu::ReadWindow() {
    return GpuTexture::ReadFramebuffer(0, _window.PixelSize());
}

void Gpu::Finish() {
    glFinish();
}

void Gpu::Draw(const DrawList::Batch& batch, const Surface& surface) {
    const DrawStyle& style = batch.style;
    const Material& material = style.material ? *style.material : _defaultMaterial;
    const GpuProgram& program = ProgramFor(material, style);
    // Reading the texture that is being drawn into has no defined result.
    if (!program.IsValid() || (style.texture && style.texture == surface.texture)) return;

    if (style.texture) style.texture->OnGpu().Bind();
    program.Use(material, surface.size, style.texture ? style.texture->Size() : Vector2Int(1));
    Scissor(surface, style.clip);
    Blend(IsSolid(batch) ? BlendMode::Replace : style.blend.value_or(material.GetShader()->blend));

    Fill(GL_ARRAY_BUFFER, batch.mesh.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, batch.mesh.indices);
    // With an index buffer bound, the null pointer means byte offset 0 in it.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
    // Batches skipped above are not counted.
    ++_drawCalls;
}

// The key of references lets the lookup run without copying the shader pointer or the keywords;
// only a new entry copies them. An invalid program stays in the map as well, so it is not built
// again for each batch, and `Draw` skips it.
const GpuProgram& Gpu::ProgramFor(const Material& material, const DrawStyle& style) {
    const bool isTextured = style.texture != nullptr;
    const auto key = std::tie(material.GetShader(), style.pass, isTextured, material.Keywords());
    auto found = _programs.find(key);
    if (found == _programs.end()) {
        found = _programs.emplace(key, std::make_unique<GpuProgram>(material, style.pass, isTextured)).first;
    }
    return *found->second;
}

}  // namespace Platform
