// What the tutorial needs of the first planet's levels, which carry its triggers. A stopped planet turns again only at
// a tap that a trigger before it in the same level has armed: the armed tap is not saved, so a level that counts on an
// earlier one would stop for good when the program starts again on it.
#pragma once

#include <string>
#include <vector>

#include "game/play/definitions/level_definition.h"

namespace Purrbit::TutorialLevels {

/// The tutorial ends with this level.
inline constexpr int LastLevel = 9;
/// The planet resumes at this speed after a hint, so the tutorial's levels run at it too.
inline constexpr float Speed = 60;

/// A trigger of a level that breaks a rule: its place in the level's list of objects, and what is wrong.
struct Fault {
    size_t object = 0;
    std::string problem;
};

/// The rules for the triggers of any level: those that stop the planet come after one that arms a tap, hints that are
/// no triggers are not placed, and no card comes between a step that stops the planet and the obstacle that it
/// teaches, where it would open in the jump that the step asks for.
std::vector<Fault> TriggerFaults(const LevelDefinition& level);
/// Level 1 has a OneTapSeqWithText.
bool TeachesTheJump(const LevelDefinition& level);

/// One line for each rule that the levels break, naming the level and the trigger; none when they keep them all.
std::vector<std::string> Problems(const PlanetLevelsDefinition& firstPlanet);

}  // namespace Purrbit::TutorialLevels
