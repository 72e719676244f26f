// Which camera sees what, and which view lies over which.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas/canvas.h"

namespace Purrbit {

namespace Layers {

/// The run or the home room, of which only one is active at a time.
inline constexpr int World = 0;
inline constexpr int Interface = 5;

}  // namespace Layers

/// From the bottom up.
enum class ViewOrder {
    TapArea,
    MainScreen,
    Tablet,
    Home,
    Reward,
    Checkpoint,
    EnemyCard,
    Countdown,
    CatStore,
    Notes,
    Settings,
    Bank,
    BankOffer,
    RateUs,
    PurchaseResult,
    Message,
    Loading,
    Consent,
};

namespace Kit {

/// Makes the object a canvas over the whole screen: 1080 units wide on a long screen, 1920 high on a squat one.
Canvas& MakeCanvas(SceneObject& object, ViewOrder order);

/// A new child that is such a canvas, for a view to go on.
SceneObject& AddCanvas(SceneObject& parent, std::string name, ViewOrder order);

}  // namespace Kit
}  // namespace Purrbit
