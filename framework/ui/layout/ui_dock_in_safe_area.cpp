#include "framework/ui/layout/ui_dock_in_safe_area.h"

namespace Quorvel {

void UIDockInSafeArea::UpdateWindowPosition() {
    const UIRootView* root = Root();
    if (!root) return;

    const Rect safe = root->SafeAreaRect();
    const Rect element = UIExtensions::GetWorldRect(_boundsTm ? *_boundsTm : UIExtensions::GetRectTransform(*this));
    // Only what sticks out below or above moves: an element that sticks out sideways alone stays where it is.
    const float shift =
        element.min.y < safe.min.y ? safe.min.y - element.min.y : std::min(safe.max.y - element.max.y, 0.0f);
    if (shift != 0) Object().SetPosition(Object().Position() + Vector3(0, shift, 0));
}

}  // namespace Quorvel
