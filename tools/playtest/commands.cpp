/*
 * Joins the command families into one list, player first and proof last, and adds the state keys
 * of game and engine.
 */
#include "tools/playtest/commands.h"

namespace Purrbit {

Commands AllCommands() {
    Commands all;
    for (const Commands& family : {PlayerCommands(), ObserverCommands(), RobotCommands(), ProofCommands()}) {
        all.insert(all.end(), family.begin(), family.end());
    }
    return all;
}

void AddAllStateKeys(Playtest& playtest) {
    AddGameStateKeys(playtest);
    AddEngineStateKeys(playtest);
}

}  // namespace Purrbit
