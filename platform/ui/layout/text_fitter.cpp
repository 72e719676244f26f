/*
 * Measures the label again only when its text, style or rectangle differs from the last fit.
 */
#include "platform/ui/layout/text_fitter.h"

#include "platform/ui/graphics/label.h"

namespace Platform {

void TextFitter::Rebuild() {
    const auto* label = Object().GetComponent<Label>();
    RectTransform& rect = GetRectTransform();
    if (!label || (label->Text() == _fitted.text && label->Style() == _fitted.style && rect.Size() == _fitted.size)) {
        return;
    }

    // A width is measured on unbounded lines, a height at the present width.
    const float width = _axis == Horizontal ? std::numeric_limits<float>::infinity() : rect.Size().x;
    rect.SetSize(_axis, std::min(label->PreferredSize(width)[_axis], _limit));
    // Stored after resizing, so its own change does not cause another fit.
    _fitted = {label->Text(), label->Style(), rect.Size()};
}

}  // namespace Platform
