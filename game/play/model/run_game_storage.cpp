/*
 * Describes the two storage structs to the reflection module, giving each type and field a name as
 * a string. Those strings are separate from the C++ identifiers, so renaming a member leaves its
 * declared name as it was, and a new field needs its own `Data` line to be declared.
 */
#include "game/play/model/run_game_storage.h"

#include "framework/core/reflection/module.h"

namespace Purrbit {

void DeclareRunGameTypes(Module& module) {
    module.Class<PlanetStorage>("Client.RunGame.Model.Storage.PlanetStorage")
        .Data("Id", &PlanetStorage::id)
        .Data("Progress", &PlanetStorage::progress)
        .Data("ProgressCheckpoint", &PlanetStorage::progressCheckpoint)
        .Data("IsOpen", &PlanetStorage::isOpen)
        .Data("Passed", &PlanetStorage::passed);
    module.Class<RunGameStorage>("Client.RunGame.Model.Storage.RunGameStorage")
        .Implements<IProfileStorageSegment>()
        .Data("CurrentPlanet", &RunGameStorage::currentPlanet)
        .Data("Planets", &RunGameStorage::planets)
        .Data("LastStartedLevel", &RunGameStorage::lastStartedLevel)
        .Data("LastCompletedLevel", &RunGameStorage::lastCompletedLevel)
        .Data("DeathCount", &RunGameStorage::deathCount);
}

}  // namespace Purrbit
