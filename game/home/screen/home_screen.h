// The screen of the home room. It joins the main menu, the top panel and the customisation menu, and wires their
// events to one another. The back key does nothing here.
#pragma once

#include "framework/ui/screens/ui_screen.h"
#include "game/shell/purrbit.h"

namespace Purrbit {

class CustomizeMenuMediator;
class CustomizeTabBarMediator;
class CustomizeTooltipMediator;
class MainMenuMediator;
class TopPanelMediator;

class HomeScreen final : public UIScreen<> {
public:
    HomeScreen(MainMenuMediator& mainMenu, TopPanelMediator& topPanel, CustomizeTabBarMediator& tabBar,
               CustomizeMenuMediator& itemList, CustomizeTooltipMediator& card);

    ScreenStyle Style() const override { return ScreenStyle::None; }

private:
    /// The main menu, then the top panel.
    Task<> ShowAsync() override;
    /// The top panel, then the main menu. The customisation is left as it is.
    Task<> HideAsync() override;

    MainMenuMediator& _mainMenu;
    TopPanelMediator& _topPanel;
    CustomizeTabBarMediator& _tabBar;
    CustomizeMenuMediator& _itemList;
    CustomizeTooltipMediator& _card;
};

}  // namespace Purrbit
