// The home room: its scene (the camera, the room with one object per room item, and the installer), and its views,
// which the core scene's interface carries and its installer binds.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/scene.h"

namespace Purrbit {

class CustomizeMenuView;
class CustomizeTabBarView;
class CustomizeTooltipView;
class MainMenuView;
class TopPanelView;

struct HomeViews {
    MainMenuView& mainMenu;
    TopPanelView& topPanel;
    CustomizeTabBarView& tabBar;
    CustomizeMenuView& itemList;
    CustomizeTooltipView& card;
};

/// `coreScene` names the loaded scene whose container holds the views and the models.
void BuildHomeScene(Scene& scene, const std::string& coreScene);

/// On a canvas of their own under `interfaceRoot`, above the run's main screen and below its windows.
HomeViews BuildHomeViews(SceneObject& interfaceRoot);
void BindHomeViews(Container& container, const HomeViews& views);

}  // namespace Purrbit
