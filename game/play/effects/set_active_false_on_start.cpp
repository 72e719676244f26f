/*
 * Switches visibility and input together, so that a group at zero alpha does not take clicks.
 */
#include "game/play/effects/set_active_false_on_start.h"

#include "platform/ui/canvas/canvas_group.h"

namespace Purrbit {

void SetActiveFalseOnStart::SetShown(bool shown) {
    _canvasGroup.SetAlpha(shown ? 1.0f : 0.0f);
    _canvasGroup.SetBlocksRaycasts(shown);
    _canvasGroup.SetInteractable(shown);
}

}  // namespace Purrbit
