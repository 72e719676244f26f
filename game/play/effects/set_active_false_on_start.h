// Hides a canvas group from its first frame on, while its object stays active.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Platform {
class CanvasGroup;
}

namespace Purrbit {

class SetActiveFalseOnStart final : public Component {
public:
    explicit SetActiveFalseOnStart(CanvasGroup& canvasGroup) : _canvasGroup(canvasGroup) {}

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    /// Input comes before start in a frame, so the group is hidden from the moment it wakes as well.
    void Awake() override { Hide(); }
    void Start() override { Hide(); }
    void SetShown(bool shown);

    CanvasGroup& _canvasGroup;
};

}  // namespace Purrbit
