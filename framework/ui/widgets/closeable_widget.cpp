/*
 * Gathers the clicks of several buttons into one `CloseClick`, and switches a second list of
 * objects on and off with the same flag.
 */
#include "framework/ui/widgets/closeable_widget.h"

#include "framework/engine/scene/scene_object_extensions.h"
#include "platform/runtime/log.h"
#include "platform/ui/controls/button.h"

namespace Quorvel {

void CloseableWidget::SetCloseEnabled(bool enabled) {
    // `exchange` gives the old value, so setting the same value again touches no objects.
    if (std::exchange(_closeEnabled, enabled) != enabled) UpdateState();
}

void CloseableWidget::DoCloseClick() {
    // Checked here too, because a button need not be in `closeButtonsToHide` and may still be
    // clickable.
    if (_closeEnabled) CloseClick.Raise();
}

void CloseableWidget::Awake() {
    for (const Handle<Button>& button : _references.closeButtons) {
        if (button) {
            button->Clicked.Subscribe(this, &CloseableWidget::DoCloseClick);
        } else {
            ReportMissing("_closeButtons");
        }
    }
    // Applies a flag that may have been set before waking.
    UpdateState();
}

void CloseableWidget::UpdateState() {
    for (const Handle<SceneObject>& object : _references.closeButtonsToHide) {
        if (object) {
            object->SetActive(_closeEnabled);
        } else {
            ReportMissing("_closeButtonsToHide");
        }
    }
}

void CloseableWidget::ReportMissing(std::string_view list) const {
    Log::Error("null button in CloseableView/{} {}", list, SceneObjectExtensions::GetFullPath(*this));
}

}  // namespace Quorvel
