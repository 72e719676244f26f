// The base of the components that size their rectangle or place its children. While enabled, one runs at the end of
// every frame, so it needs no telling of changes; `RectTransform::RebuildLayout` runs it at once.
#pragma once

#include "platform/ui/ui_component.h"

namespace Platform {

class LayoutController : public UiComponent {
public:
    virtual void Rebuild() = 0;

private:
    void OnEnable() final;
    void OnDisable() final { _everyFrame.Disconnect(); }

    Connection _everyFrame;
};

}  // namespace Platform
