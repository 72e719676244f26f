// The game's one entry point, which the window, playtest and tests share.
#pragma once

#include <optional>
#include <string>

#include "game/shell/purrbit.h"

namespace Purrbit {

struct GameOptions {
    /// Loads the home scene with the others, and ends start-up there.
    bool home = false;
    /// In place of the configuration's address of the time server.
    std::optional<std::string> timeUrl;
};

/// Registers the game's scenes and templates with the current engine, and loads the first scene.
void StartGame(const GameOptions& options);

}  // namespace Purrbit
