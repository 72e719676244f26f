// What the player can choose on the command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "game/shell/start_game.h"

namespace CLI {
class App;
}

namespace Purrbit {

struct AppOptions {
    /// Empty means the user's XDG data folder.
    std::filesystem::path dataFolder;
    /// With none, the device has no account.
    std::optional<std::string> user;
    /// Empty means "cloud" in the data folder.
    std::filesystem::path cloudFolder;
    bool offline = false;
    GameOptions game;
};

/// Lets the parser fill `options`, which must outlive it.
void AddAppOptions(CLI::App& parser, AppOptions& options);

}  // namespace Purrbit
