// The places of a canvas that the windows below it look for.
#pragma once

#include "framework/engine/ui/ui_extensions.h"

namespace Quorvel {

class UIRootView final : public Component {
public:
    struct References {
        RectTransform& overlayRoot;
        RectTransform& tutorialRoot;
        RectTransform& windowsSafeArea;
    };

    explicit UIRootView(References references) : _references(references) {}

    RectTransform& OverlayRoot() const { return _references.overlayRoot; }
    RectTransform& TutorialRoot() const { return _references.tutorialRoot; }
    /// In the interface world.
    Rect SafeAreaRect() const { return UIExtensions::GetWorldRect(_references.windowsSafeArea); }

private:
    References _references;
};

}  // namespace Quorvel
