// All that playtest can do and see. Each family has a source of its own, and joins in commands.cpp.
#pragma once

#include "tools/playtest/script.h"

namespace Purrbit {

Commands AllCommands();
/// Teaches it the keys of `state`, and which error lines normal play causes.
void AddAllStateKeys(Playtest& playtest);

/// Time, pointer, back key and lifecycle.
Commands PlayerCommands();
/// Checking the state and printing it, pictures and figures.
Commands ObserverCommands();
/// Players that need no script: `monkey` and `autoplay`.
Commands RobotCommands();
/// Winning a level once, and playing it again by the taps of that win: `record` and `replay`.
Commands ProofCommands();
void AddGameStateKeys(Playtest& playtest);
void AddEngineStateKeys(Playtest& playtest);

}  // namespace Purrbit
