// The owner of the run's segment of the profile.
#pragma once

#include "framework/client/profile/player_profile_model.h"
#include "game/play/model/i_run_game_model.h"
#include "platform/container/contracts.h"

namespace Purrbit {

// Works on `_storage`, which is never null and so is dereferenced unchecked, and on the row in it
// that stands at the current planet's place in the table. The level queries need `Load` to have
// run: before it there are no rows, and `CurrentRow` raises `IndexError`.
class RunGameModel final : public PlayerProfileModel<RunGameStorage>, public IRunGameModel {
public:
    using Interfaces = InterfaceList<PlayerProfileModel::Interfaces, IRunGameModel>;

    explicit RunGameModel(const PlanetDefinitions& planets) : _table(planets.AllPlanets()) {}

    /// What `CalcTotalProgress` would give once that segment was loaded: for comparing saves.
    static int TotalProgressOf(const RunGameStorage& storage, const PlanetDefinitions& planets);

    const DbEntityId& CurrentPlanetId() const override { return _storage->currentPlanet; }
    int CurrentPlanetIndex() const override;
    const PlanetStorage& CurrentPlanet() const override { return CurrentRow(); }
    const PlanetDefinition& CurrentPlanetDef() const override;
    std::span<const PlanetStorage> Planets() const override { return Rows(); }
    void SetCurrentPlanet(int planetIndex) override;
    void SetFirstPlanetToCurrent() override { SetCurrentPlanet(0); }
    void SetCurrentPlanetCompleted() override;

    bool IsPlanetOpened(int planetIndex) const override;
    void OpenPlanet(const DbEntityId& planetId) override;
    void OpenAllPlanets() override;
    int CalcTotalProgress() const override;

    int CurrentLevel() const override { return CurrentRow().progress; }
    const LevelDefinition& CurrentLevelModel() const override;
    bool TrajectoriesIsValid() const override;
    const LevelTrajectoryDefinitions& CurrentTrajectoryModel() const override;
    bool StartCurrentLevel() override;
    bool CompleteCurrentLevel() override;
    // Only the last completed number counts: with 4 recorded, 4 and below answer true, and 5
    // false.
    bool IsLevelCompleted(int levelId) const override { return _storage->lastCompletedLevel >= levelId; }

    bool IsCheckPoint() const override { return CurrentLevel() == CurrentRow().progressCheckpoint; }
    void SaveCheckPoint() override { SetCurrentLevelAndCheckPoint(CurrentLevel()); }
    // Progress drops to the checkpoint: at level 7 with checkpoint 5, both end at 5.
    void ResetToLastCheckPoint() override { SetCurrentLevelAndCheckPoint(CurrentRow().progressCheckpoint); }
    void SetCurrentLevelAndCheckPoint(int level) override;

    int DeathCount() const override { return _storage->deathCount; }
    void ReportDeath() override;

private:
    // Hands out the live object, not a copy, so later changes show through the pointer.
    std::shared_ptr<RunGameStorage> Save() override { return _storage; }
    void Load(std::shared_ptr<RunGameStorage> storage) override;

    // A const method can give writable rows because the storage sits behind a pointer. The span
    // must not be kept across `Load`, which replaces the vector.
    std::span<PlanetStorage> Rows() const;
    PlanetStorage& CurrentRow() const;

    // Held by reference, so the definitions must outlive the model.
    const std::vector<PlanetDefinition>& _table;
    std::shared_ptr<RunGameStorage> _storage = std::make_shared<RunGameStorage>();
};

}  // namespace Purrbit
