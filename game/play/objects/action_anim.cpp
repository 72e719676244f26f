/*
 * Sets off the animation on the player's first touch; `_animation` is never reset, so later
 * touches do nothing.
 */
#include "game/play/objects/action_anim.h"

#include "game/play/objects/tags.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

void ActionAnim::OnTriggerEnter(Collider& other) {
    if (_animation || other.Object().Tag() != Tags::Player) return;
    _animator.SetTrigger("Action");
    _animation = true;
}

}  // namespace Purrbit
