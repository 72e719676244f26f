#include "platform/render/still_layers.h"

#include "platform/render/gl/gpu.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace Platform {
namespace {

/// One batch alone is drawn about as fast as the copy of the picture would be.
constexpr size_t FewestWorthKeeping = 2;

uint64_t GenerationOf(const DrawStyle& style) {
    return style.texture ? style.texture->Generation() : 0;
}

bool IsSameSurface(const Surface& a, const Surface& b) {
    return a.texture == b.texture && a.origin == b.origin && a.size == b.size;
}

}  // namespace

void StillLayers::Draw(Gpu& gpu, const DrawList& list, const Surface& surface) {
    const std::span<const DrawList::Batch> batches = list.Batches();
    const size_t unchanged = list.HidesTarget() ? UnchangedBatches(batches, surface) : 0;
    if (unchanged < FewestWorthKeeping) {
        // A picture of the whole screen is large; one that is not in use is let go of.
        _kept = 0;
        _picture.reset();
        gpu.Draw(batches, surface);
    } else {
        if (unchanged != _kept || !_picture || _picture->Size() != surface.size)
            Keep(gpu, batches.first(unchanged), surface);
        _copy.Reset(surface.size);
        _copy.Add({.texture = _picture.get(), .blend = BlendMode::Replace},
                  MakeQuad({{0, 0}, surface.size}, WholeTexture, Color32::White()), QuadIndices);
        gpu.Draw(_copy.Batches(), surface);
        gpu.Draw(batches.subspan(unchanged), surface);
    }
    Remember(batches, surface);
}

bool StillLayers::IsSame(const DrawList::Batch& batch, const Seen& seen) {
    // A material's properties, and what a camera draws into a texture, can change unseen: such a batch is never taken
    // for unchanged.
    return !batch.style.material && !dynamic_cast<const RenderTexture*>(batch.style.texture) &&
           batch.style == seen.style && GenerationOf(batch.style) == seen.textureGeneration &&
           batch.mesh.vertices == seen.mesh.vertices && batch.mesh.indices == seen.mesh.indices;
}

size_t StillLayers::UnchangedBatches(std::span<const DrawList::Batch> batches, const Surface& surface) const {
    if (!IsSameSurface(surface, _lastSurface)) return 0;
    size_t count = 0;
    while (count < batches.size() && count < _last.size() && IsSame(batches[count], _last[count])) ++count;
    return count;
}

void StillLayers::Keep(Gpu& gpu, std::span<const DrawList::Batch> batches, const Surface& surface) {
    if (!_picture || _picture->Size() != surface.size) _picture = std::make_shared<RenderTexture>(surface.size);
    const Surface picture = Surface::Of(*_picture);
    gpu.Clear(picture, Color::Clear());
    gpu.Draw(batches, picture);
    _kept = batches.size();
}

void StillLayers::Remember(std::span<const DrawList::Batch> batches, const Surface& surface) {
    _lastSurface = surface;
    _last.resize(batches.size());
    for (size_t i = 0; i < batches.size(); ++i) {
        _last[i] = {batches[i].style, GenerationOf(batches[i].style), batches[i].mesh};
    }
}

}  // namespace Platform
