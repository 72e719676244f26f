// The planets in play order, each with its look, its prices, its levels and its fish arcs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/db/db_entity_id.h"
#include "game/play/definitions/level_definition.h"
#include "game/play/definitions/paralax_planet_definition.h"
#include "game/play/definitions/trajectory_definition.h"

namespace Purrbit {

/// The planets that the code knows by name.
namespace PlanetIds {

/// Where a new player starts.
inline constexpr std::string_view One = "One";
/// Has the moon.
inline constexpr std::string_view Dark = "Dark";
/// Has the winter decoration.
inline constexpr std::string_view Winter = "Winter";

}  // namespace PlanetIds

struct PlanetDefinition {
    DbEntityId id;
    std::string seasonName;
    /// Follows the word "Season" on the main screen.
    std::string seasonNumber;
    Sprite sprite;
    /// Never empty.
    std::vector<Sprite> spriteClouds;
    Color planetSliderColor;
    PlanetLevelsDefinition planetLevelsDefinition;
    PlanetTrajectoryDefinition trajectoryDefinition;
    /// A play list.
    std::string musicName;
    std::string ambienceName;
    ParalaxPlanetDefinition paralax;
    /// The skin of the planet's gift ("podarok").
    std::string podarokSkinName;
    /// The sky along its upper and its lower edge.
    Color topColor;
    Color botColor;
    Sprite checkPointImage;
    /// The total progress at which the planet opens by itself.
    int openCost = 0;
    /// The price in fish of opening it sooner.
    int fishOpenCoast = 0;
    int planetReward = 0;

    /// 0 for a planet that is still to come.
    int LevelCount() const { return static_cast<int>(planetLevelsDefinition.levels.size()); }
};

class PlanetDefinitions {
public:
    /// Reads content/tables/planets.json and the level files that it names, whose templates must be registered.
    static PlanetDefinitions Load();
    /// The same for another table; its level files are in the folder "levels" beside its own.
    static PlanetDefinitions Load(const std::filesystem::path& file);

    explicit PlanetDefinitions(std::vector<PlanetDefinition> planets) : _allPlanets(std::move(planets)) {}

    const std::vector<PlanetDefinition>& AllPlanets() const { return _allPlanets; }

private:
    std::vector<PlanetDefinition> _allPlanets;
};

}  // namespace Purrbit
