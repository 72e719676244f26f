// What the run is doing.
#pragma once

#include <boost/describe/enum.hpp>

#include "game/shell/purrbit.h"

namespace Purrbit {

enum class RunStateType {
    /// The planet turns, taps jump and boost, and enemies score.
    Play = 0,
    Menu = 2,
    /// A transition is running: the slide between levels, the zoom to the menu, the reward window.
    WaitMove = 4,
    /// The cat has died and the player has yet to choose, or the checkpoint screen shows.
    WaitDeathChoice = 6,
    /// Reserved.
    OpenNote = 7,
    /// A window is open, and time stands still.
    OneActionHappens = 8,
    /// The restart button shows.
    DeathRespawn = 9,
};
BOOST_DESCRIBE_ENUM(RunStateType, Play, Menu, WaitMove, WaitDeathChoice, OpenNote, OneActionHappens, DeathRespawn)

}  // namespace Purrbit
