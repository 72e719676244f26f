// The banner of a checkpoint. It has no controls.
#pragma once

#include "framework/ui/views/ui_view.h"
#include "game/shell/purrbit.h"

namespace Purrbit {

class CheckpointView final : public UIView {
private:
    void InitializeView() override {}
};

}  // namespace Purrbit
