// Marks a trigger that asks for the card of a kind of level object.
#pragma once

#include "game/play/definitions/enemys_names.h"
#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Purrbit {

class EnemyInfoHelper final : public Component {
public:
    explicit EnemyInfoHelper(EnemysNames enemyName) : _enemyName(enemyName) {}

    EnemysNames EnemyName() const { return _enemyName; }
    /// The kind the first time, and `None` ever after.
    EnemysNames GetID();

private:
    EnemysNames _enemyName;
    bool _state = true;
};

}  // namespace Purrbit
