/*
 * Swaps the materials of the graphics under the configured roots and records what each had, so
 * that the swap can be undone. `SetReplaced` undoes an earlier swap, refreshes the exclusions,
 * collects the graphics and replaces them one by one. `SetNormal` works back through
 * `_replacedObjects` until no record is left.
 */
#include "framework/ui/effects/ui_material_replace.h"

#include <algorithm>

#include "framework/engine/graphics/shader_utils.h"
#include "platform/ui/graphics/label.h"

namespace Quorvel {
namespace {

// Works on a copy of the label's own material, so its other properties survive and other users of
// that material are unaffected.
MaterialPtr MakeTextMaterial(const MaterialPtr& own, const Material& replacement) {
    const auto material = own ? std::make_shared<Material>(*own) : std::make_shared<Material>();
    material->SetShader(replacement.GetShader());
    ShaderUtils::CopyColorFrom(*material, "_Color", replacement);
    ShaderUtils::CopyFloatFrom(*material, "_Saturation", replacement);
    return material;
}

}  // namespace

void UIMaterialReplace::SetReplaced() {
    // Starts again from the original materials: objects excluded since then get theirs back, and
    // text materials are not copied from earlier copies.
    SetNormal();
    // Must come before `IterateObjects`, which reads the cache through `IsExcluded`.
    CacheExclusions();
    for (Graphic* graphic : IterateObjects()) {
        // Labels keep their own material if no text material is given.
        if (!dynamic_cast<Label*>(graphic)) {
            Replace(*graphic, _references.material);
        } else if (_references.textMaterial) {
            Replace(*graphic, MakeTextMaterial(graphic->GetMaterial(), *_references.textMaterial));
        }
    }
}

void UIMaterialReplace::SetNormal() {
    // Last first: a graphic under two roots is recorded twice, and only the first record holds its own material.
    for (; IsReplaced(); _replacedObjects.pop_back()) {
        const auto& [graphic, originalMat] = _replacedObjects.back();
        // A graphic that has since been destroyed is skipped, and its record dropped.
        if (graphic) graphic->SetMaterial(originalMat);
    }
}

void UIMaterialReplace::SetObjectExcluded(SceneObject& object, bool exclude) {
    // Erasing first keeps an object from being listed twice, however often it is excluded.
    std::erase(_extraExcludedObjects, &object);
    if (exclude) _extraExcludedObjects.emplace_back(object);
    // A swap in force is redone at once; otherwise the change waits for the next `SetReplaced`.
    if (IsReplaced()) SetReplaced();
}

bool UIMaterialReplace::IsExcluded(const SceneObject& object) const {
    const auto isIt = [&object](const Handle<SceneObject>& entry) { return entry == &object; };
    return std::ranges::any_of(_references.excludeObjects, isIt) || std::ranges::any_of(_extraExcludedCache, isIt);
}

std::vector<Graphic*> UIMaterialReplace::IterateObjects() const {
    std::vector<Graphic*> graphics;
    for (const auto& [root, includeChildren] : _references.objects) {
        // An excluded root takes its children with it, whereas an entry of `excludeObjects` below
        // a root leaves out just its own graphics.
        if (!root || IsExcluded(*root)) continue;
        const auto found = includeChildren ? root->GetComponentsInChildren<Graphic>(Search::IncludeInactive)
                                           : root->GetComponents<Graphic>();
        std::ranges::copy_if(found, std::back_inserter(graphics),
                             [this](const Graphic* graphic) { return !IsExcluded(graphic->Object()); });
    }
    return graphics;
}

// Spreads the extra exclusions over their children, as they are at this moment. Children added
// later count from the next `SetReplaced`.
void UIMaterialReplace::CacheExclusions() {
    _extraExcludedCache.clear();
    for (const Handle<SceneObject>& excluded : _extraExcludedObjects) {
        if (!excluded) continue;
        for (const Graphic* graphic : excluded->GetComponentsInChildren<Graphic>(Search::IncludeInactive)) {
            _extraExcludedCache.emplace_back(graphic->Object());
        }
    }
}

void UIMaterialReplace::Replace(Graphic& graphic, MaterialPtr material) {
    // Recorded before the new material is set, or the record would hold the replacement.
    _replacedObjects.push_back({graphic, graphic.GetMaterial()});
    graphic.SetMaterial(std::move(material));
}

}  // namespace Quorvel
