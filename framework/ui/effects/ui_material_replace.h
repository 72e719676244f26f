// Gives chosen graphics another material for a while, such as a grey one for what is locked.
#pragma once

#include <vector>

#include "framework/core/quorvel.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace Platform {
class Graphic;
}

namespace Quorvel {

class UIMaterialReplace final : public Component {
public:
    struct ReplaceData {
        Handle<SceneObject> root;
        bool includeChildren = false;
    };

    struct References {
        std::vector<ReplaceData> objects;
        /// Only these objects themselves are left out; but when one is a root, so is all below it.
        std::vector<Handle<SceneObject>> excludeObjects;
        MaterialPtr material;
        /// Labels take its shader, "_Color" and "_Saturation". Without it they are left alone.
        MaterialPtr textMaterial;
    };

    explicit UIMaterialReplace(References references) : _references(std::move(references)) {}

    bool IsReplaced() const { return !_replacedObjects.empty(); }
    void SetReplaced();
    void SetReplaced(bool replaced) { replaced ? SetReplaced() : SetNormal(); }
    void SetNormal();

    /// Leaves the object and all below it out, or no longer. It shows at once.
    void SetObjectExcluded(SceneObject& object, bool exclude);
    /// Exclusions by `SetObjectExcluded` count from the next replacement.
    bool IsExcluded(const SceneObject& object) const;

    /// The graphics that a replacement treats, inactive ones too.
    std::vector<Graphic*> IterateObjects() const;

private:
    struct ReplacedInfo {
        Handle<Graphic> obj;
        MaterialPtr originalMat;
    };

    void OnDestroy() override { SetNormal(); }

    void CacheExclusions();
    void Replace(Graphic& graphic, MaterialPtr material);

    References _references;
    std::vector<ReplacedInfo> _replacedObjects;
    std::vector<Handle<SceneObject>> _extraExcludedObjects;
    /// The objects with a graphic on and below those.
    std::vector<Handle<SceneObject>> _extraExcludedCache;
};

}  // namespace Quorvel
