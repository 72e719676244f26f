/*
 * Keeps the player's place on each planet by editing one storage object, read against the table of
 * planet definitions. `Load` rebuilds the stored rows in the table's order, so that one index
 * serves for both, and the lookups of the current planet and level go through `At`, which raises
 * `IndexError` instead of reading past a list. The current planet is held by id and searched for
 * in the table each time.
 */
#include "game/play/model/run_game_model.h"

#include <limits>

#include "platform/runtime/log.h"

namespace Purrbit {
namespace {

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

template <class List>
auto& At(const List& list, int index, std::string_view what) {
    if (!HasIndex(list, index))
        throw IndexError(fmt::format("There is no {} at index {} of {}.", what, index, list.size()));
    return list[index];
}

/// The planet's first stored row, or a new one, with both its levels brought within the planet's.
PlanetStorage RowFor(const PlanetDefinition& planet, const RunGameStorage& storage) {
    PlanetStorage row{.id = planet.id};
    if (storage.planets) {
        const auto stored = std::ranges::find(*storage.planets, planet.id, &PlanetStorage::id);
        if (stored != storage.planets->end()) row = *stored;
    }
    // Progress comes first because it is the upper bound of the checkpoint. With 10 levels, a
    // stored 12 and 11 become 10 and 10, and a new row's zeros become 1 and 1. The inner `max`
    // keeps the bounds in order for a planet without levels, as `std::clamp` requires.
    row.progress = std::clamp(row.progress, 1, std::max(1, planet.LevelCount()));
    row.progressCheckpoint = std::clamp(row.progressCheckpoint, 1, row.progress);
    return row;
}

int ProgressOf(const PlanetStorage& row, const PlanetDefinition& planet) {
    if (!row.isOpen) return 0;
    return row.passed ? planet.LevelCount() : row.progress;
}

}  // namespace

int RunGameModel::TotalProgressOf(const RunGameStorage& storage, const PlanetDefinitions& planets) {
    int total = 0;
    // Going through `RowFor` gives the same corrections as `Load`, but leaves the storage itself
    // unchanged.
    for (const PlanetDefinition& planet : planets.AllPlanets()) total += ProgressOf(RowFor(planet, storage), planet);
    return total;
}

void RunGameModel::Load(std::shared_ptr<RunGameStorage> storage) {
    _storage = storage ? std::move(storage) : std::make_shared<RunGameStorage>();

    std::vector<PlanetStorage> rows;
    rows.reserve(_table.size());
    // The old rows are still read here, so they may be replaced only after the loop. Rows of
    // planets outside the table are dropped.
    for (const PlanetDefinition& planet : _table) rows.push_back(RowFor(planet, *_storage));
    _storage->planets = std::move(rows);

    // A stored id outside the table gives way to the first planet, which raises `PlanetChanged`.
    if (CurrentPlanetIndex() < 0) SetFirstPlanetToCurrent();
}

std::span<PlanetStorage> RunGameModel::Rows() const {
    if (!_storage->planets) return {};
    return *_storage->planets;
}

PlanetStorage& RunGameModel::CurrentRow() const {
    return At(Rows(), CurrentPlanetIndex(), "planet");
}

int RunGameModel::CurrentPlanetIndex() const {
    const auto planet = std::ranges::find(_table, CurrentPlanetId(), &PlanetDefinition::id);
    return planet == _table.end() ? -1 : static_cast<int>(planet - _table.begin());
}

const PlanetDefinition& RunGameModel::CurrentPlanetDef() const {
    return At(_table, CurrentPlanetIndex(), "planet");
}

void RunGameModel::SetCurrentPlanet(int planetIndex) {
    // For an empty table `last` is -1 and the index becomes 0, which `At` refuses. Of 3 planets,
    // index 7 becomes 2.
    const int last = static_cast<int>(_table.size()) - 1;
    const DbEntityId& id = At(_table, std::max(0, std::min(planetIndex, last)), "planet").id;
    if (std::exchange(_storage->currentPlanet, id) != id) PlanetChanged.Raise(id);
}

void RunGameModel::SetCurrentPlanetCompleted() {
    CurrentRow().passed = true;
    SetCurrentLevelAndCheckPoint(1);
}

bool RunGameModel::IsPlanetOpened(int planetIndex) const {
    return HasIndex(Rows(), planetIndex) && Rows()[planetIndex].isOpen;
}

void RunGameModel::OpenPlanet(const DbEntityId& planetId) {
    const std::span<PlanetStorage> rows = Rows();
    const auto row = std::ranges::find(rows, planetId, &PlanetStorage::id);
    if (row == rows.end()) {
        Log::Error("Cannot find planet {0}", planetId);
        return;
    }
    row->isOpen = true;
}

void RunGameModel::OpenAllPlanets() {
    for (PlanetStorage& row : Rows()) row.isOpen = true;
}

int RunGameModel::CalcTotalProgress() const {
    int total = 0;
    for (size_t i = 0; i < Rows().size(); ++i) total += ProgressOf(Rows()[i], _table[i]);
    return total;
}

const LevelDefinition& RunGameModel::CurrentLevelModel() const {
    return At(CurrentPlanetDef().planetLevelsDefinition.levels, CurrentLevel() - 1, "level");
}

bool RunGameModel::TrajectoriesIsValid() const {
    return HasIndex(CurrentPlanetDef().trajectoryDefinition.trajectories, CurrentLevel() - 1);
}

const LevelTrajectoryDefinitions& RunGameModel::CurrentTrajectoryModel() const {
    return At(CurrentPlanetDef().trajectoryDefinition.trajectories, CurrentLevel() - 1, "list of fish arcs");
}

bool RunGameModel::StartCurrentLevel() {
    const int level = CurrentLevel();
    // The record is overwritten even by a lower level: after 5, starting 2 answers false and
    // leaves 2.
    return std::exchange(_storage->lastStartedLevel, level) < level;
}

bool RunGameModel::CompleteCurrentLevel() {
    // Takes the old number while the row moves on: at level 3 with 2 last completed, progress
    // becomes 4, the record 3, and the answer is true.
    const int level = CurrentRow().progress++;
    return std::exchange(_storage->lastCompletedLevel, level) < level;
}

void RunGameModel::SetCurrentLevelAndCheckPoint(int level) {
    PlanetStorage& row = CurrentRow();
    row.progress = row.progressCheckpoint = level;
}

void RunGameModel::ReportDeath() {
    // Stops at the largest int, since overflow of a signed number is undefined.
    if (_storage->deathCount < std::numeric_limits<int>::max()) ++_storage->deathCount;
}

}  // namespace Purrbit
