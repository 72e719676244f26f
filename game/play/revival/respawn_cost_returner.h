// What a revival costs on the current planet, and what one by advertisement pays.
#pragma once

#include "game/play/revival/list_definition.h"
#include "platform/container/contracts.h"

namespace Purrbit {

class RespawnCostReturner {
public:
    RespawnCostReturner(Keyed<ListDefinition, ValueOfSomethingEnum::RespawnCost> respawnCost,
                        Keyed<ListDefinition, ValueOfSomethingEnum::BonusValue> bonusValues)
        : _respawnCost(respawnCost), _bonusValues(bonusValues) {}

    /// In fish. Both raise `IndexError` for a planet that their table lacks.
    int ReturnRespawnCost() const { return ValueIn(_respawnCost); }
    int ReturnBonusValue() const { return ValueIn(_bonusValues); }

    void SetPlanetIndex(int planetIndex) { _planetIndex = planetIndex; }

private:
    int ValueIn(const ListDefinition& table) const;

    const ListDefinition& _respawnCost;
    const ListDefinition& _bonusValues;
    int _planetIndex = 0;
};

}  // namespace Purrbit
