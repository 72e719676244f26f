/*
 * Hands out the kind once, since the first call clears `_state`.
 */
#include "game/play/objects/enemy_info_helper.h"

namespace Purrbit {

EnemysNames EnemyInfoHelper::GetID() {
    if (!_state) return EnemysNames::None;
    _state = false;
    return _enemyName;
}

}  // namespace Purrbit
