// The triangles of one pass, in pixels, gathered into batches that take one draw call each.
//
// A mesh joins an earlier batch of its style when it overlaps nothing that was added in between. That keeps the calls
// few where atlas pages alternate, without a shader that samples several pages, which a processor draws slowly.
//
// An opaque rectangle over the whole target, such as the picture behind a window, hides all that came before it, which
// is then dropped: a processor pays for every pixel drawn, also for those that are painted over.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/shader.h"

namespace Platform {

class Material;
class Texture;

/// What the meshes of a batch have in common.
struct DrawStyle {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    std::optional<Rect> clip;
    int pass = 0;
    /// Holds over the shader's.
    std::optional<BlendMode> blend;

    bool operator==(const DrawStyle&) const = default;
};

class DrawList {
public:
    struct Batch {
        DrawStyle style;
        Mesh mesh;
        /// The bounds of each mesh that was added.
        std::vector<Rect> covered;
    };

    /// Starts again, keeping the memory.
    void Reset(Vector2Int targetSize);

    /// What lies outside the target or the clip is dropped.
    void Add(const DrawStyle& style, std::span<const Vertex> vertices, std::span<const uint32_t> indices);

    /// Whether a mesh of the list hides the whole target, so that nothing drawn there before the list can show.
    bool HidesTarget() const { return _hidesTarget; }

    std::span<const Batch> Batches() const { return {_batches.data(), _count}; }

    /// Room in which a caller can prepare the vertices that it adds.
    std::vector<Vertex>& Scratch() { return _scratch; }

private:
    Batch& BatchFor(const DrawStyle& style, Rect bounds);
    bool Hides(const DrawStyle& style, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
               Rect bounds) const;

    Rect _target;
    /// Those from `_count` on are spare.
    std::vector<Batch> _batches;
    size_t _count = 0;
    bool _hidesTarget = false;
    std::vector<Vertex> _scratch;
};

}  // namespace Platform
