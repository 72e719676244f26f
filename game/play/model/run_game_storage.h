// The run's segment of the profile: where the player is on each planet.
#pragma once

#include <optional>
#include <vector>

#include "framework/client/profile/profile_storage.h"
#include "framework/db/db_entity_id.h"
#include "game/shell/purrbit.h"

namespace Purrbit {

struct PlanetStorage {
    DbEntityId id;
    /// The current level, from 1.
    int progress = 0;
    /// The level to which the player falls back.
    int progressCheckpoint = 0;
    bool isOpen = false;
    /// The last level has been completed at least once.
    bool passed = false;
};

struct RunGameStorage final : IProfileStorageSegment {
    DbEntityId currentPlanet;
    /// Absent from a new profile. Once loaded, a row for each planet of the table, in its order.
    std::optional<std::vector<PlanetStorage>> planets;
    /// Both are numbers within a planet, whichever that was.
    int lastStartedLevel = 0;
    int lastCompletedLevel = 0;
    int deathCount = 0;
};

void DeclareRunGameTypes(Module& module);

}  // namespace Purrbit
