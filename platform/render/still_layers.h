// Keeps the first batches of a camera's picture that have not changed since the last frame, such as a sky and the far
// scenery of a menu, as one picture of their own: a processor then copies them once a frame rather than blending each.
// Only a list that starts by hiding its whole target qualifies, so the kept picture is opaque and replaces what is
// there.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/render_texture.h"
#include "platform/render/surface.h"

namespace Platform {

class Gpu;

class StillLayers {
public:
    /// Draws the list as it is, taking its unchanged first batches from the kept picture where there is one.
    void Draw(Gpu& gpu, const DrawList& list, const Surface& surface);

private:
    /// A batch as it was drawn: its texture's pixels may change while the texture stays.
    struct Seen {
        DrawStyle style;
        uint64_t textureGeneration = 0;
        Mesh mesh;
    };

    static bool IsSame(const DrawList::Batch& batch, const Seen& seen);
    size_t UnchangedBatches(std::span<const DrawList::Batch> batches, const Surface& surface) const;
    void Keep(Gpu& gpu, std::span<const DrawList::Batch> batches, const Surface& surface);
    void Remember(std::span<const DrawList::Batch> batches, const Surface& surface);

    std::vector<Seen> _last;
    Surface _lastSurface;
    RenderTexturePtr _picture;
    /// How many of the first batches the picture holds; none when it holds nothing usable.
    size_t _kept = 0;
    DrawList _copy;
};

}  // namespace Platform
