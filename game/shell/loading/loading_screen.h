// Covers the game while it starts and while it changes state. It is no managed screen: the back key never reaches it.
#pragma once

#include "framework/core/async/progress.h"
#include "game/shell/purrbit.h"

namespace Purrbit {

class LoadingView;

class LoadingScreen final : public IProgress<float> {
public:
    explicit LoadingScreen(LoadingView& view) : _view(view) {}

    /// With the bar at 0.
    void Show();
    void Hide();
    void Report(float value) override;

private:
    LoadingView& _view;
};

}  // namespace Purrbit
