/*
 * Tracks a press and derives from it both the click and the squashed look. Pointer events set the
 * flags and the time of the last change; `Squash` computes the animation from that time whenever
 * the control is drawn, so no per-frame update is needed.
 */
#include "platform/ui/controls/control.h"

#include "platform/runtime/time.h"
#include "platform/tween/ease.h"
#include "platform/ui/canvas/canvas_group.h"

namespace Platform {
namespace {

constexpr float SquashSeconds = 0.06f;
constexpr float SpringBackSeconds = 0.2f;

}  // namespace

bool Control::AcceptsInput() const {
    // The walk starts at the control's own object and goes up to the root, so one enabled group
    // that forbids input is enough, at any depth. Disabled groups have no say.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _interactable && IsActiveAndEnabled();
}

void Control::ModifyDrawState(DrawState& state) {
    const float squash = Squash();
    if (squash == 0) return;

    // What is seen through a larger view looks smaller.
    const Vector2 center = GetRectTransform().WorldBounds().Center();
    const Vector2 scale = LerpUnclamped(Unsquashed, _pressedScale, squash);
    const auto widen = [&](Rect& rect) {
        // At full squash the x scale is 0.96, so a view edge 480 units from the centre moves to
        // 500, and the control appears at 96% of its width. The clip is widened alike, which
        // leaves an outer mask's edge where it was on the screen.
        rect = {center + (rect.min - center) / scale, center + (rect.max - center) / scale};
    };
    widen(state.view);
    if (state.clip) widen(*state.clip);
}

void Control::OnPointerDown(const PointerData&) {
    // `_armed` outlives the release, while `_pressed` ends with it. A press made while input was
    // refused therefore yields no click, even if input is accepted by the time of the release.
    _pressed = _armed = AcceptsInput();
    if (_pressed) _changedAt = Time::UnscaledNow();
}

void Control::OnDisable() {
    // Without this a control disabled while held would still be pressed, and squashed, when it is
    // enabled again.
    _pressed = _armed = false;
    _changedAt.reset();
}

void Control::OnPointerUp(const PointerData&) {
    if (std::exchange(_pressed, false)) _changedAt = Time::UnscaledNow();
}

void Control::OnPointerClick(const PointerData&) {
    if (_armed && AcceptsInput()) OnClick();
}

float Control::Squash() const {
    if (!_changedAt) return 0;
    // It springs back from the full squash, so that even the shortest tap shows.
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - *_changedAt);
    return _pressed ? Evaluate(Ease::OutQuad, elapsed / SquashSeconds)
                    : 1 - Evaluate(Ease::OutBack, elapsed / SpringBackSeconds);
}

}  // namespace Platform
