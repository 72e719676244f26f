// Moves its object up or down, once, at its start, into the safe area of the `UIRootView` above it, if there is one.
#pragma once

#include "framework/ui/layout/ui_root_view.h"

namespace Quorvel {

class UIDockInSafeArea final : public Component {
public:
    /// `bounds` is what must lie inside: the object's own rectangle unless it is given.
    explicit UIDockInSafeArea(RectTransform* bounds = nullptr) : _boundsTm(bounds) {}

    UIRootView* Root() const { return Object().GetComponentInParent<UIRootView>(); }

    /// What sticks out at both ends is docked at the bottom.
    void UpdateWindowPosition();

private:
    void Start() override { UpdateWindowPosition(); }

    Handle<RectTransform> _boundsTm;
};

}  // namespace Quorvel
