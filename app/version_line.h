// What `purrbit --version` prints: the game's name and its build's version, read from the assets that it would play
// with, as the settings window shows it.
#pragma once

#include <string>

namespace Purrbit {

/// "Purrbit 1.0.0 (1)": the version text and code. Raises `ContentError`, with one line for the player, when the assets
/// are missing or their version cannot be read. It makes an engine of its own, so no other may exist.
std::string VersionLine();

}  // namespace Purrbit
