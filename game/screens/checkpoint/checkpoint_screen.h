// Celebrates a checkpoint. The game control shows and hides it; the player cannot.
#pragma once

#include "framework/ui/screens/ui_screen.h"
#include "game/screens/checkpoint/checkpoint_view.h"

namespace Purrbit {

class CheckpointScreen final : public UIScreen<> {
public:
    explicit CheckpointScreen(CheckpointView& view) : _view(view) {}

    ScreenStyle Style() const override { return ScreenStyle::None; }

private:
    Task<> ShowAsync() override { return _view.ShowAsync(UIShowFlags::BringToFront); }
    Task<> HideAsync() override { return _view.HideAsync(UIHideFlags::None); }

    CheckpointView& _view;
};

}  // namespace Purrbit
