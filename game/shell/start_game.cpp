#include "game/shell/start_game.h"

namespace Purrbit {

void StartGame(const GameOptions& /*options*/) {}

}  // namespace Purrbit
