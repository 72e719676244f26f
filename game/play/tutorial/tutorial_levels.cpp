/*
 * Checks level definitions against the tutorial's rules by reading the triggers and cards on the
 * prototypes of their objects. Problems is the widest entry: for each of the opening levels it
 * compares the speed, runs TriggerFaults and turns each fault into a line, then asks
 * TeachesTheJump about the first level. TriggerFaults walks the objects in list order, so "before"
 * and "after" mean places in that list, not angles. Nothing is kept between calls, so each level
 * is judged alone.
 */
#include "game/play/tutorial/tutorial_levels.h"

#include <algorithm>
#include <optional>

#include "framework/core/enums/enums.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/objects/enemy_info_helper.h"
#include "game/play/objects/tutorial_part_component.h"

namespace Purrbit::TutorialLevels {
namespace {

using enum TutorialPartTypes;

/// Each of these arms a tap: the ground tap or the air tap.
bool Arms(TutorialPartTypes type) {
    return type == CloudOneTap || type == CloudTwoTap || type == OneTapSeqWithText || type == TwoTapSeqWithText;
}

/// These stop the planet, and leave it to an armed tap to start it again.
bool Stops(TutorialPartTypes type) {
    return type == Pause || type == PalkaText || type == TwoTapSeq || type == OneTapSeqWithText ||
           type == TwoTapSeqWithText;
}

// Searches the whole prototype, inactive children too, so one object can yield several triggers.
// An object without an enemy yields none.
std::vector<TutorialPartTypes> TriggersOf(const EnemyDefinition& object) {
    std::vector<TutorialPartTypes> types;
    if (!object.enemy) return types;
    for (const TutorialPartComponent* part :
         object.enemy.Prototype().GetComponentsInChildren<TutorialPartComponent>(Search::IncludeInactive)) {
        types.push_back(part->GetPartType());
    }
    return types;
}

// Null both for an object without an enemy and for a prototype without a card, so callers need one
// test.
const EnemyInfoHelper* CardOf(const EnemyDefinition& object) {
    return object.enemy ? object.enemy.Prototype().GetComponentInChildren<EnemyInfoHelper>(Search::IncludeInactive)
                        : nullptr;
}

}  // namespace

std::vector<Fault> TriggerFaults(const LevelDefinition& level) {
    std::vector<Fault> faults;
    // Once set, it stays set for the rest of the level: one arming trigger covers each later stop.
    bool armed = false;
    // The stopping step whose obstacle has not come yet: the tap that starts the planet again jumps it.
    std::optional<std::string> stopped;
    for (size_t i = 0; i < level.enemys.size(); ++i) {
        const EnemyDefinition& object = level.enemys[i];
        // Cleared before the card test, so a card on the awaited obstacle itself is no fault.
        if (object.enemy && object.enemy.Holds<EnemyClassic>()) stopped.reset();
        if (const EnemyInfoHelper* card = CardOf(object); card && stopped) {
            faults.push_back({i, fmt::format("the card of {} at {} degrees would open in the jump that {} asks for: "
                                             "a card comes before the hint",
                                             Enums::ToString(card->EnemyName()), object.absoluteAngle, *stopped)});
        }
        for (const TutorialPartTypes type : TriggersOf(object)) {
            const std::string trigger =
                fmt::format("the {} trigger at {} degrees", Enums::ToString(type), object.absoluteAngle);
            if (type == SawText || type == TwoTapPause) {
                faults.push_back({i, fmt::format("{} is not a trigger that the game takes", trigger)});
                continue;
            }
            // Arming comes before the test: a OneTapSeqWithText both arms and stops, so it passes
            // as the first trigger, while a Pause in its place is a fault.
            armed = armed || Arms(type);
            if (Stops(type) && !armed) {
                faults.push_back(
                    {i, fmt::format("{} stops the planet, and no trigger before it arms the tap that starts it again",
                                    trigger)});
            }
            // A later stop replaces the earlier one, so a card's fault names the latest step.
            if (Stops(type)) stopped = trigger;
        }
    }
    return faults;
}

bool TeachesTheJump(const LevelDefinition& level) {
    return std::ranges::any_of(level.enemys, [](const EnemyDefinition& object) {
        const std::vector<TutorialPartTypes> types = TriggersOf(object);
        return std::ranges::find(types, OneTapSeqWithText) != types.end();
    });
}

std::vector<std::string> Problems(const PlanetLevelsDefinition& firstPlanet) {
    std::vector<std::string> problems;
    const std::vector<LevelDefinition>& levels = firstPlanet.levels;
    // Index 8 is level 9, the last one checked; a shorter list is simply read to its end.
    for (size_t i = 0; i < levels.size() && i < LastLevel; ++i) {
        const int number = static_cast<int>(i) + 1;
        if (levels[i].speedMain != Speed) {
            problems.push_back(
                fmt::format("Level {}: runs at {} degrees a second, not {}", number, levels[i].speedMain, Speed));
        }
        for (const Fault& fault : TriggerFaults(levels[i])) {
            problems.push_back(fmt::format("Level {}: {}", number, fault.problem));
        }
    }
    // The empty test must come first, since front() needs an element. A planet without levels
    // still gets this one line.
    if (levels.empty() || !TeachesTheJump(levels.front())) {
        problems.emplace_back("Level 1: has no OneTapSeqWithText trigger to teach the jump");
    }
    return problems;
}

}  // namespace Purrbit::TutorialLevels
