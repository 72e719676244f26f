/*
 * Caches the rectangle on attachment; until then the getter finds or adds it by itself.
 */
#include "platform/ui/ui_component.h"

namespace Platform {

RectTransform& UiComponent::GetRectTransform() const {
    return _rectTransform ? *_rectTransform : RectTransform::Of(Object());
}

void UiComponent::OnAttached() {
    _rectTransform = &RectTransform::Of(Object());
}

}  // namespace Platform
