// The main screen's canvas: the counters and panels at the top, the menu's buttons below, and the tap area behind
// them all. The daily bonus's button and label are on it too, with a view of their own.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

class DailyBonusView;
class MainScreenView;

struct MainScreenViews {
    MainScreenView& main;
    DailyBonusView& dailyBonus;
};

/// On a new canvas under `parent`. Both views start hidden.
MainScreenViews AddMainScreenViews(SceneObject& parent);

}  // namespace Purrbit
