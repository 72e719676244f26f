/*
 * Makes a sprite that covers a whole texture.
 */
#include "platform/render/sprite.h"

#include "platform/render/texture.h"

namespace Platform {

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
    // Read first, because the pointer is moved from below.
    const Vector2 size = texture->Size();
    return {.name = std::move(name), .page = std::move(texture), .size = size, .pivot = size / 2.0f};
}

}  // namespace Platform
