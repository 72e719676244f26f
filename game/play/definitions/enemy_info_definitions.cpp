/*
 * Reads the cards that explain enemies and objects, with a background for each planet, and answers
 * questions about them by kind. Load fills two lists from one table, and ReadTrigger checks that a
 * card's trigger belongs to the card's kind. The lookups search the lists from the front. The
 * short getters go through GetEnemyInfo and FieldOf, so a kind without a card yields an empty or
 * false value, not an error.
 */
#include "game/play/definitions/enemy_info_definitions.h"

#include "framework/core/enums/enums.h"
#include "game/play/definitions/table_reading.h"
#include "game/play/objects/enemy_info_helper.h"
#include "platform/assets/asset_folder.h"
#include "platform/assets/sprites.h"
#include "platform/runtime/log.h"

namespace Purrbit {
namespace {

using namespace TableReading;

// A key that is absent gives an empty template; one that is present has to name a template that
// Templates::Get can find.
Template OptionalTemplate(const ContentNode& row, std::string_view key) {
    const auto name = row.Find(key);
    return name ? name->As(Templates::Get) : Template();
}

/// The card's trigger is one for the row's kind, or the card never shows.
Template ReadTrigger(const ContentNode& row, EnemysNames kind) {
    const Template trigger = OptionalTemplate(row, "trigger");
    // A row may leave out its trigger, and then there is nothing to check.
    if (!trigger) return trigger;
    // The check looks at the template's prototype, so nothing has to be spawned for it, and it
    // finds the helper on inactive children too.
    const auto* helper = trigger.Prototype().GetComponentInChildren<EnemyInfoHelper>(Search::IncludeInactive);
    // A trigger without a helper fails in the same way as one for another kind. The failure is
    // reported on the row's own trigger entry, which points to the place in the table.
    if (!helper || helper->EnemyName() != kind) {
        row["trigger"].Fail(fmt::format("is no card trigger for {}", Enums::ToString(kind)));
    }
    return trigger;
}

EnemyInfoDefinition ReadCard(const ContentNode& row) {
    // Read first because both the card's name and the check of its trigger need it.
    const EnemysNames kind = row["kind"].Enum<EnemysNames>();
    // A row that says nothing describes a harmful enemy on the ground that can be neither jumped
    // on nor jumped from. Picture, title and text have no default.
    return {
        .isGroundEnemy = row.Bool("onGround", true),
        .isEnemy = row.Bool("harmful", true),
        .jumpOn = row.Bool("jumpOn", false),
        .jumpFrom = row.Bool("jumpFrom", false),
        .name = kind,
        .enemyAngle = row.Float("angle", 0),
        .saveZone = row.Float("safeZone", 0),
        .enemyTemplate = OptionalTemplate(row, "object"),
        .enemyInfo = ReadTrigger(row, kind),
        .enemyInfoImage = row["picture"].As(Sprites::Get),
        .nameKey = Term(row["title"]),
        .infoKey = Term(row["text"]),
    };
}

EnemyInfoBgDefinition ReadBackground(const ContentNode& row) {
    return {
        .id = row["planet"].Text(),
        .panelBG = row["panel"].As(Sprites::Get),
        .enemyBG = row["scene"].As(Sprites::Get),
        .colorText = row["textColor"].Rgba(),
    };
}

// Takes the wanted field as a member pointer, so the test for a missing card is written once for
// all getters.
template <class T>
T FieldOf(const EnemyInfoDefinition* row, T EnemyInfoDefinition::* field) {
    // Without a card the result is T{}: false for a flag, an empty Template for an object. This
    // differs from the table's defaults, where a card that leaves out "harmful" counts as an
    // enemy.
    return row ? row->*field : T{};
}

}  // namespace

EnemyInfoDefinitions EnemyInfoDefinitions::Load() {
    return Load(AssetFolder::Path("tables/enemy_cards.json"));
}

EnemyInfoDefinitions EnemyInfoDefinitions::Load(const std::filesystem::path& file) {
    return ReadContent(file, [](const ContentNode& root) {
        return EnemyInfoDefinitions{root["cards"].List(ReadCard), root["backgrounds"].List(ReadBackground)};
    });
}

// Returns the first card of the kind, or null if there is none. The pointer leads into
// enemyInfoList, so it is valid only as long as that list lives and isn't changed.
const EnemyInfoDefinition* EnemyInfoDefinitions::GetEnemyInfo(EnemysNames kind) const {
    const auto row = std::ranges::find(enemyInfoList, kind, &EnemyInfoDefinition::name);
    return row == enemyInfoList.end() ? nullptr : &*row;
}

const EnemyInfoBgDefinition* EnemyInfoDefinitions::GetBgInfo(const DbEntityId& planetId) const {
    // The backgrounds keep the planet's id as text, so the id is turned into text for the
    // comparison. Null means that the planet has no background of its own.
    const auto row = std::ranges::find(enemyInfoBGList, planetId.ToString(), &EnemyInfoBgDefinition::id);
    return row == enemyInfoBGList.end() ? nullptr : &*row;
}

bool EnemyInfoDefinitions::GetIsEnemy(EnemysNames kind) const {
    return FieldOf(GetEnemyInfo(kind), &EnemyInfoDefinition::isEnemy);
}

bool EnemyInfoDefinitions::GetIsGroundEnemy(EnemysNames kind) const {
    return FieldOf(GetEnemyInfo(kind), &EnemyInfoDefinition::isGroundEnemy);
}

bool EnemyInfoDefinitions::GetIsJumpOn(EnemysNames kind) const {
    return FieldOf(GetEnemyInfo(kind), &EnemyInfoDefinition::jumpOn);
}

bool EnemyInfoDefinitions::GetIsJumpFrom(EnemysNames kind) const {
    return FieldOf(GetEnemyInfo(kind), &EnemyInfoDefinition::jumpFrom);
}

Template EnemyInfoDefinitions::GetEnemyTemplate(EnemysNames kind) const {
    Log::Info(Enums::ToString(kind));
    // The template for the object itself; it is empty both for a kind without a card and for a
    // card without an "object" entry, so callers have to test it.
    return FieldOf(GetEnemyInfo(kind), &EnemyInfoDefinition::enemyTemplate);
}

Template EnemyInfoDefinitions::GetEnemyInfoTemplate(EnemysNames kind) const {
    // An empty result likewise has two causes, no card or a card without a trigger, and in both
    // cases there is nothing to spawn.
    return FieldOf(GetEnemyInfo(kind), &EnemyInfoDefinition::enemyInfo);
}

}  // namespace Purrbit
