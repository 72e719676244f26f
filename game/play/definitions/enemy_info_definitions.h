// What the enemy card shows: a row for each kind that has a card, and a background for each planet.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/db/db_entity_id.h"
#include "game/play/definitions/enemys_names.h"
#include "platform/render/sprite.h"
#include "platform/scene/template.h"

namespace Purrbit {

/// The card reads the name, the picture and the two terms. The rest is for those who lay out levels.
struct EnemyInfoDefinition {
    bool isGroundEnemy = true;
    bool isEnemy = true;
    bool jumpOn = false;
    bool jumpFrom = false;
    EnemysNames name = EnemysNames::WoodStick;
    /// Degrees.
    float enemyAngle = 0;
    float saveZone = 0;
    Template enemyTemplate;
    /// The trigger that shows this card.
    Template enemyInfo;
    Sprite enemyInfoImage;
    /// The terms of the title and the text.
    std::string nameKey;
    std::string infoKey;
};

struct EnemyInfoBgDefinition {
    /// The planet's.
    std::string id;
    Sprite panelBG;
    /// Behind the enemy's picture.
    Sprite enemyBG;
    Color colorText;
};

struct EnemyInfoDefinitions {
    std::vector<EnemyInfoDefinition> enemyInfoList;
    std::vector<EnemyInfoBgDefinition> enemyInfoBGList;

    /// Reads content/tables/enemy_cards.json.
    static EnemyInfoDefinitions Load();
    static EnemyInfoDefinitions Load(const std::filesystem::path& file);

    /// The first row that fits, or null.
    const EnemyInfoDefinition* GetEnemyInfo(EnemysNames kind) const;
    const EnemyInfoBgDefinition* GetBgInfo(const DbEntityId& planetId) const;

    /// A kind without a row has no flag and no template.
    bool GetIsEnemy(EnemysNames kind) const;
    bool GetIsGroundEnemy(EnemysNames kind) const;
    bool GetIsJumpOn(EnemysNames kind) const;
    bool GetIsJumpFrom(EnemysNames kind) const;
    Template GetEnemyTemplate(EnemysNames kind) const;
    Template GetEnemyInfoTemplate(EnemysNames kind) const;
};

}  // namespace Purrbit
