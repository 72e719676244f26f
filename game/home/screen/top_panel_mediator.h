// Drives the home room's top panel: keeps the fish count up to date while it shows, and opens the settings and the
// bank windows.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/runtime/handle.h"

namespace Quorvel {
class IFinanceModel;
class IScreenManager;
}  // namespace Quorvel

namespace Purrbit {

struct HomeWindows;
class TopPanelView;

class TopPanelMediator final : public Tracked {
public:
    TopPanelMediator(TopPanelView& view, IScreenManager& screens, IFinanceModel& finance, const HomeWindows& windows);

    /// Follows the fish until `Hide`.
    void Show();
    void Hide();
    void UpdateView();

private:
    TopPanelView& _view;
    IScreenManager& _screens;
    IFinanceModel& _finance;
};

}  // namespace Purrbit
