/*
 * Wraps the overridable show and hide steps in a fixed sequence. Both flows initialise the view
 * and fire the animation event before their step starts; listeners hear `ViewAfterShown` once the
 * show step is done and `ViewBeforeHidden` ahead of the hide step.
 */
#include "framework/ui/views/ui_view.h"

#include <utility>

#include "framework/engine/ui/ui_extensions.h"
#include "framework/ui/ui_log.h"
#include "platform/runtime/tasks.h"

namespace Quorvel {

void UIView::Initialize() {
    // The flag is set before the work, so a call that comes back here from within it returns at
    // once.
    if (std::exchange(_isInitialized, true)) return;
    LogUIStep(typeid(*this), "Initialize");
    Object().SetActive(false);
    InitializeView();
}

Task<> UIView::ShowAsync(UIShowFlags flags) {
    LogUIStep(typeid(*this), "Show");
    Initialize();
    // Must follow `Initialize`, whose first run deactivates the object and would undo this.
    Object().SetActive(true);
    ReportAnimationFinished();
    co_await ShowViewAsync(EnumExtensions::Has(flags, UIShowFlags::Instant));
    ViewAfterShown.Raise();
}

Task<> UIView::ShowAsync(bool instant) {
    return ShowAsync(EnumExtensions::With(UIShowFlags::BringToFront, UIShowFlags::Instant, instant));
}

Task<> UIView::HideAsync(UIHideFlags flags) {
    LogUIStep(typeid(*this), "Hide");
    Initialize();
    ReportAnimationFinished();
    ViewBeforeHidden.Raise();
    co_await HideViewAsync(EnumExtensions::Has(flags, UIHideFlags::Instant));
    // Comes after the hide step, so that an animation there can still be seen.
    Object().SetActive(false);
}

Task<> UIView::HideAsync(bool instant) {
    return HideAsync(instant ? UIHideFlags::Instant : UIHideFlags::None);
}

RectTransform& UIView::GetRectTransform() const {
    return UIExtensions::GetRectTransform(*this);
}

bool UIView::IsVisible() const {
    return Object().IsActiveInHierarchy();
}

Task<> UIView::ShowViewAsync(bool) {
    return Tasks::Completed();
}

Task<> UIView::HideViewAsync(bool) {
    return Tasks::Completed();
}

void UIView::OnDisable() {
    ReportAnimationFinished();
    ViewDisabled.Raise();
}

}  // namespace Quorvel
