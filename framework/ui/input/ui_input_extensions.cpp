/*
 * Answers each question afresh from the frame's pointer events and the pointer's present state,
 * and stores nothing. Both tests for the interface end in `IsPointerOverUISceneObject`.
 */
#include "framework/ui/input/ui_input_extensions.h"

#include <algorithm>

#include "framework/ui/input/ui_click_filter.h"
#include "platform/device/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/input/ui_input.h"

namespace Quorvel::UiInputExtensions {

bool IsAnyClickPresent() {
    return std::ranges::count(Input::PointerEvents(), PointerEvent::Kind::Up, &PointerEvent::kind) > 0;
}

bool IsUserAnytherePressed() {
    // A mouse also moves with no button down, so a move counts only while the pointer is held.
    const bool moved = std::ranges::count(Input::PointerEvents(), PointerEvent::Kind::Move, &PointerEvent::kind) > 0;
    return Input::WasPointerPressed() || (moved && Input::IsPointerHeld());
}

bool IsMouseDownOrTouchBegan() {
    return Input::WasPointerPressed();
}

PointerOverUIResult IsPointerOverUISceneObject(bool hitOnlyFilter, std::optional<int> pointerId) {
    // No id and id 0 both mean the one pointer; a positive id is never over the interface.
    if (pointerId.value_or(0) > 0 || !UiInput::IsPointerOverUi()) return PointerOverUIResult::PassUI;
    if (!hitOnlyFilter) return PointerOverUIResult::OnUI;

    const auto hasFilter = [](const SceneObject* hit) { return hit->GetComponent<UIClickFilter>() != nullptr; };
    // Everything under the pointer is searched, not just the topmost hit, so a filter behind
    // another element still counts.
    return std::ranges::any_of(UiInput::RaycastAll(Input::PointerPosition()), hasFilter)
               ? PointerOverUIResult::OnUI
               : PointerOverUIResult::OnFilteredUI;
}

PointerOverUIResult IsPointerOverUIObject(bool hitOnlyFilter, std::optional<int>) {
    // The only touch is where the mouse is, so it has nothing to add.
    return IsPointerOverUISceneObject(hitOnlyFilter, std::nullopt);
}

}  // namespace Quorvel::UiInputExtensions
