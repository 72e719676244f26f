/*
 * Picks a sprite on every enabling without remembering the last one, so repeats can occur.
 */
#include "game/play/scenery/random_image.h"

#include "framework/core/collections/enumerable_random.h"

namespace Purrbit {

void RandomImage::OnEnable() {
    _references.spriteRenderer.SetSprite(EnumerableExtensions::RandomItem(_references.sprites));
}

}  // namespace Purrbit
