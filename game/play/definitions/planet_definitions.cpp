/*
 * Builds the planets from one table and the level files it names. `Load` derives the level folder
 * and the optional card table from the table's own path, reads the rows in order, each with its
 * background and its levels, and numbers the levels once all rows are in. Content that breaks a
 * rule fails at the node that holds it.
 */
#include "game/play/definitions/planet_definitions.h"

#include "game/play/definitions/enemy_info_definitions.h"
#include "game/play/definitions/level_file.h"
#include "game/play/definitions/table_reading.h"
#include "game/play/tutorial/tutorial_levels.h"
#include "platform/animation/rig.h"
#include "platform/assets/asset_folder.h"
#include "platform/assets/sprites.h"

namespace Purrbit {
namespace {

using namespace TableReading;

constexpr std::string_view GiftRig = "gift";

Sprite ReadSprite(const ContentNode& name) {
    return name.As(Sprites::Get);
}

// The count is checked before the pieces are indexed, so a layer with one name or three fails at
// its own node.
std::pair<Sprite, Sprite> ReadLayer(const ContentNode& layer) {
    const std::vector<Sprite> pieces = layer.List(ReadSprite);
    if (pieces.size() != 2) layer.Fail("must name two pieces");
    return {pieces[0], pieces[1]};
}

ParalaxPlanetDefinition ReadBackground(const ContentNode& node) {
    ParalaxPlanetDefinition paralax;
    // One name fills two fields here, and again for the horizon, so the table has no key of its
    // own for `ground1` or `staticTwo`.
    paralax.ground = paralax.ground1 = ReadSprite(node["ground"]);
    paralax.staticOne = paralax.staticTwo = ReadSprite(node["horizon"]);
    std::tie(paralax.onePlane1, paralax.onePlane2) = ReadLayer(node["near"]);
    std::tie(paralax.twoPlane1, paralax.twoPlane2) = ReadLayer(node["middle"]);
    std::tie(paralax.threePlane1, paralax.threePlane2) = ReadLayer(node["far"]);
    // Must come last: the list holds copies, so a field set afterwards would not reach it.
    paralax.sprites = paralax.FieldsInOrder();
    return paralax;
}

/// A planet that names no file has no levels.
LevelFile ReadLevels(const ContentNode& planet, const std::filesystem::path& folder, const LevelRules& rules) {
    const auto name = planet.Find("levels");
    if (!name) return {};
    // The table gives the name without its ending: "abc" stands for abc.json in the level folder.
    // A missing key is allowed, but a name without a file is an error.
    const std::filesystem::path file = folder / (name->Text() + ".json");
    if (!std::filesystem::exists(file)) name->Fail("there is no file " + file.string());
    return LevelFile::Load(file, rules);
}

PlanetDefinition ReadPlanet(const ContentNode& row, const std::filesystem::path& levelFolder, const LevelRules& rules) {
    // One file yields both the levels and the arcs, which are then moved into two separate fields
    // of the planet.
    LevelFile levels = ReadLevels(row, levelFolder, rules);
    return {
        .id = Id(row["id"]),
        .seasonName = row.Text("name", ""),
        .seasonNumber = row["season"].Text(),
        .sprite = ReadSprite(row["sprite"]),
        .spriteClouds = FilledList(row["clouds"], ReadSprite),
        .planetSliderColor = row["sliderColor"].Rgba(),
        .planetLevelsDefinition = std::move(levels.levels),
        .trajectoryDefinition = std::move(levels.arcs),
        .musicName = row["music"].Text(),
        .ambienceName = row.Text("ambience", ""),
        .paralax = ReadBackground(row["background"]),
        .podarokSkinName =
            row["giftSkin"].As([](const std::string& skin) { return SkeletonData::Get(GiftRig, skin).skin; }),
        .topColor = row["skyTop"].Rgba(),
        .botColor = row["skyBottom"].Rgba(),
        .checkPointImage = ReadSprite(row["flag"]),
        .openCost = Amount(row["opensAtProgress"]),
        .fishOpenCoast = Amount(row["price"]),
        .planetReward = row.Int("reward", 0),
    };
}

// The count starts at 1 and runs on across planets: after a planet with 3 levels, the next one's
// first level gets 4. A planet without levels uses up no number.
void NumberLevels(std::vector<PlanetDefinition>& planets) {
    int number = 0;
    for (PlanetDefinition& planet : planets) {
        for (LevelDefinition& level : planet.planetLevelsDefinition.levels) level.globalId = ++number;
    }
}

/// The card triggers that the levels place need rows in the card table beside the planet table, when there is one.
std::function<bool(EnemysNames)> CardsBeside(const std::filesystem::path& planetTable) {
    const std::filesystem::path cardTable = planetTable.parent_path() / "enemy_cards.json";
    if (!std::filesystem::exists(cardTable)) return {};
    // The function owns the loaded table, so it can still be called after this one has returned.
    return [cards = EnemyInfoDefinitions::Load(cardTable)](EnemysNames kind) {
        return cards.GetEnemyInfo(kind) != nullptr;
    };
}

}  // namespace

PlanetDefinitions PlanetDefinitions::Load() {
    return Load(AssetFolder::Path("tables/planets.json"));
}

PlanetDefinitions PlanetDefinitions::Load(const std::filesystem::path& file) {
    // Two steps up from the file, then down: for content/tables/planets.json this is
    // content/levels.
    const std::filesystem::path levelFolder = file.parent_path().parent_path() / "levels";
    const std::function<bool(EnemysNames)> hasCard = CardsBeside(file);
    return ReadContent(file, [&](const ContentNode& root) {
        const ContentNode rows = root["planets"];
        // Done ahead of the rows, so a repeated id fails before a level file is opened.
        RequireUnique(rows, "id");
        bool first = true;
        auto planets = FilledList(rows, [&](const ContentNode& row) {
            // `exchange` yields true once and false from then on, so the first row alone gets
            // tutorial levels and the others get 0.
            const LevelRules rules{.tutorialLevels = std::exchange(first, false) ? TutorialLevels::LastLevel : 0,
                                   .hasCard = hasCard};
            return ReadPlanet(row, levelFolder, rules);
        });
        NumberLevels(planets);
        return PlanetDefinitions(std::move(planets));
    });
}

}  // namespace Purrbit
