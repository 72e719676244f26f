// Every sprite by its name, which is unique across the atlases: for scene builders, tables and rigs.
#pragma once

#include <string_view>
#include <vector>

#include "platform/assets/sprite_atlas.h"

namespace Platform::Sprites {

/// Raises `ContentError` when the name is unknown.
const Sprite& Get(std::string_view name);
/// No sprite when the name is unknown.
const Sprite& Find(std::string_view name);

/// In the order of their names.
const std::vector<Asset<SpriteAtlas>>& Atlases();

}  // namespace Platform::Sprites
