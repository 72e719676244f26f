// A level: a turning speed, and the objects that are created one after another as the planet turns.
#pragma once

#include <string>
#include <vector>

#include "game/play/definitions/enemys_names.h"
#include "platform/scene/template.h"

namespace Purrbit {

/// One placed object, harmful or not.
struct EnemyDefinition {
    /// The gap after the object before, in degrees.
    float angle = 0;
    /// How far the planet has turned, in the level's direction, when the object is created. The first is created at
    /// once.
    float absoluteAngle = 0;
    Template enemy;
    /// Empty, except for a gift, a story note or an icon of the main screen.
    std::string id;
    /// For the level tool only.
    EnemysNames enemyType = EnemysNames::WoodStick;
};

/// A placed kind that has no template yet.
struct EnemyNoObjectDefinition {
    float angle = 0;
    EnemysNames enemyType = EnemysNames::WoodStick;
};

struct LevelDefinition {
    static constexpr float DefaultSpeedBoost = 15;

    std::string id;
    /// The level's number in the whole game, from 1.
    int globalId = 0;
    /// Degrees per second. A negative speed mirrors the level.
    float speedMain = 0;
    /// Play reads neither of these two.
    float speedBoost = 0;
    float speedBackEnemys = 0;
    /// In the order of their creation.
    std::vector<EnemyDefinition> enemys;

    LevelDefinition() = default;
    explicit LevelDefinition(std::string name) : id(std::move(name)) {}
    explicit LevelDefinition(std::vector<EnemyDefinition> list) : enemys(std::move(list)) {}
    LevelDefinition(std::string name, float speed, float backSpeed, std::vector<EnemyDefinition> list)
        : id(std::move(name)),
          speedMain(speed),
          speedBoost(DefaultSpeedBoost),
          speedBackEnemys(backSpeed),
          enemys(std::move(list)) {}

    void SetList(std::vector<EnemyDefinition> list) { enemys = std::move(list); }
};

struct PlanetLevelsDefinition {
    /// Level n is entry n - 1.
    std::vector<LevelDefinition> levels;
};

}  // namespace Purrbit
