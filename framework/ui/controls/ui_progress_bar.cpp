/*
 * Hands values to `FillImageUtility` with its default duration and ease, and ignores a text if the
 * bar has no label.
 */
#include "framework/ui/controls/ui_progress_bar.h"

#include "platform/ui/graphics/label.h"

namespace Quorvel {

void UIProgressBar::SetValue(float value, AnimDirection direction) {
    FillImageUtility::FillProgress(value, _references.imgFill, direction);
}

void UIProgressBar::SetText(std::string text) {
    if (_references.txtValue) _references.txtValue->SetText(std::move(text));
}

}  // namespace Quorvel
