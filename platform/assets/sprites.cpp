/*
 * Builds one index over the sprites of the listed atlases, in which `Find` looks names up; `Get`
 * calls `Find` and turns its empty sprite into an error.
 */
#include "platform/assets/sprites.h"

#include <unordered_map>

#include "platform/assets/asset_catalog.h"
#include "platform/assets/asset_folder.h"
#include "platform/runtime/engine.h"

namespace Platform::Sprites {
namespace {

/// The build has made sure that no name is used twice.
struct Index {
    // Keeps the atlases alive: the keys and pointers in `byName` lead into their sprites.
    std::vector<Asset<SpriteAtlas>> atlases;
    std::unordered_map<std::string_view, const Sprite*> byName;

    Index() {
        for (const auto& file : AssetFolder::List(SpriteAtlas::Folder, SpriteAtlas::Extension)) {
            const auto& atlas = atlases.emplace_back(Assets().Get<SpriteAtlas>(file.stem().native()));
            for (const Sprite& sprite : atlas->AllSprites()) byName.emplace(sprite.name, &sprite);
        }
    }
};

}  // namespace

const Sprite& Get(std::string_view name) {
    if (const Sprite& sprite = Find(name)) return sprite;
    throw ContentError(fmt::format("There is no sprite '{}'.", name));
}

const Sprite& Find(std::string_view name) {
    // Static because it is returned by reference. It tests false, which is how `Get` tells that
    // the name is unknown.
    static const Sprite none;
    const auto& byName = Engine::Instance<Index>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? none : *found->second;
}

const std::vector<Asset<SpriteAtlas>>& Atlases() {
    return Engine::Instance<Index>().atlases;
}

}  // namespace Platform::Sprites
