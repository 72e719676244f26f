#include "game/play/tutorial/tutorial_levels.h"

#include "framework/core/enums/enums.h"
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

std::vector<TutorialPartTypes> TriggersOf(const EnemyDefinition& object) {
    std::vector<TutorialPartTypes> types;
    if (!object.enemy) return types;
    for (const TutorialPartComponent* part :
         object.enemy.Prototype().GetComponentsInChildren<TutorialPartComponent>(Search::IncludeInactive)) {
        types.push_back(part->GetPartType());
    }
    return types;
}

}  // namespace

std::vector<std::string> Problems(const PlanetLevelsDefinition& firstPlanet) {
    std::vector<std::string> problems;
    const std::vector<LevelDefinition>& levels = firstPlanet.levels;
    bool firstLevelTeachesTheJump = false;
    for (size_t i = 0; i < levels.size() && i < LastLevel; ++i) {
        const int number = static_cast<int>(i) + 1;
        if (levels[i].speedMain != Speed) {
            problems.push_back(
                fmt::format("Level {}: runs at {} degrees a second, not {}", number, levels[i].speedMain, Speed));
        }

        bool armed = false;
        for (const EnemyDefinition& object : levels[i].enemys) {
            for (const TutorialPartTypes type : TriggersOf(object)) {
                const std::string trigger =
                    fmt::format("the {} trigger at {} degrees", Enums::ToString(type), object.absoluteAngle);
                if (type == SawText || type == TwoTapPause) {
                    problems.push_back(
                        fmt::format("Level {}: {} is not a trigger that the game takes", number, trigger));
                    continue;
                }
                armed = armed || Arms(type);
                if (Stops(type) && !armed) {
                    problems.push_back(fmt::format(
                        "Level {}: {} stops the planet, and no trigger before it arms the tap that starts it again",
                        number, trigger));
                }
                if (number == 1 && type == OneTapSeqWithText) firstLevelTeachesTheJump = true;
            }
        }
    }
    if (!firstLevelTeachesTheJump) problems.push_back("Level 1: has no OneTapSeqWithText trigger to teach the jump");
    return problems;
}

}  // namespace Purrbit::TutorialLevels
