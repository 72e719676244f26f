// Marks a trigger inside which the cat hears a kind of level object.
#pragma once

#include "game/play/definitions/enemys_names.h"
#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Purrbit {

class EnemySoundComponent final : public Component {
public:
    explicit EnemySoundComponent(EnemysNames enemyName) : _enemyName(enemyName) {}

    EnemysNames ReturnName() const { return _enemyName; }

private:
    EnemysNames _enemyName;
};

}  // namespace Purrbit
