// A small application on the framework, wired as a game is: an entry scene, a root installer, a first state that loads
// the tables, the scenes and the profile, and a shop with a shelf and the purchase-result popup.
#pragma once

#include <filesystem>

#include "framework/core/quorvel.h"
#include "platform/scene/scene_object.h"

namespace Quorvel::ShopApplication {

inline constexpr const char* PlayList = "Shop";
inline constexpr const char* Track = "music_one";
/// What a new profile holds of the soft currency.
inline constexpr double StartingFish = 100;

/// Fills a folder with the built assets, but with the application's own offers and play list.
void WriteAssets(const std::filesystem::path& folder);

/// Loads the entry scene into the current engine.
void Launch();
/// True once the start-up has reached the shop's state.
bool IsRunning();

/// By its path in the UI scene: "Canvas/Shelf", "Canvas/Popup/Ok".
SceneObject& Find(std::string_view path);

}  // namespace Quorvel::ShopApplication
