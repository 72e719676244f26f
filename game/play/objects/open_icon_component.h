// Marks a pick-up that unlocks a button of the main screen.
#pragma once

#include "game/play/menu/icon_names.h"
#include "game/shell/purrbit.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

class OpenIconComponent final : public Component {
public:
    explicit OpenIconComponent(IconNames icon) : _icon(icon) {}

    IconNames Icon() const { return _icon; }
    /// Destroys the icon.
    void Des() { Object().Destroy(); }

private:
    IconNames _icon;
};

}  // namespace Purrbit
