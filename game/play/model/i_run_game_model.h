// The player's way through the planets. It changes the profile in memory only: the play loop decides when to save.
#pragma once

#include <span>

#include "game/play/definitions/planet_definitions.h"
#include "game/play/model/run_game_storage.h"
#include "platform/runtime/event.h"

namespace Purrbit {

class IRunGameModel {
public:
    /// With the id of the new current planet.
    Event<DbEntityId> PlanetChanged;

    virtual ~IRunGameModel() = default;

    // Planets

    virtual const DbEntityId& CurrentPlanetId() const = 0;
    /// -1 when the id is not in the table, which loading rules out.
    virtual int CurrentPlanetIndex() const = 0;
    virtual const PlanetStorage& CurrentPlanet() const = 0;
    virtual const PlanetDefinition& CurrentPlanetDef() const = 0;
    virtual std::span<const PlanetStorage> Planets() const = 0;
    /// The index is clamped.
    virtual void SetCurrentPlanet(int planetIndex) = 0;
    virtual void SetFirstPlanetToCurrent() = 0;
    /// Marks it as passed, and puts it back to its first level.
    virtual void SetCurrentPlanetCompleted() = 0;

    /// False for an index that no planet has.
    virtual bool IsPlanetOpened(int planetIndex) const = 0;
    /// An unknown id is logged.
    virtual void OpenPlanet(const DbEntityId& planetId) = 0;
    virtual void OpenAllPlanets() = 0;
    /// Over the open planets: all the levels of one that is passed, else the number of its current level.
    virtual int CalcTotalProgress() const = 0;

    // Levels of the current planet

    /// From 1.
    virtual int CurrentLevel() const = 0;
    /// Raises `IndexError` when the planet has no such level. The table's entries live as long as the game.
    virtual const LevelDefinition& CurrentLevelModel() const = 0;
    /// Whether there is a `CurrentTrajectoryModel`.
    virtual bool TrajectoriesIsValid() const = 0;
    virtual const LevelTrajectoryDefinitions& CurrentTrajectoryModel() const = 0;
    /// These two answer whether the level's number is above that of the last one started, or completed.
    virtual bool StartCurrentLevel() = 0;
    virtual bool CompleteCurrentLevel() = 0;
    virtual bool IsLevelCompleted(int levelId) const = 0;

    /// Whether the current level is the checkpoint.
    virtual bool IsCheckPoint() const = 0;
    virtual void SaveCheckPoint() = 0;
    virtual void ResetToLastCheckPoint() = 0;
    virtual void SetCurrentLevelAndCheckPoint(int level) = 0;

    /// Over the whole game.
    virtual int DeathCount() const = 0;
    virtual void ReportDeath() = 0;
};

}  // namespace Purrbit
