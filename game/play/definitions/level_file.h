// A planet's file in content/levels/: its levels with their fish arcs, a line to an object (see docs/levels.md).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "game/play/definitions/level_definition.h"
#include "game/play/definitions/trajectory_definition.h"

namespace Platform {
class ContentNode;
}

namespace Purrbit {

/// What a planet's levels keep beyond their own form.
struct LevelRules {
    /// The opening levels that teach the controls: they run forward at the tutorial's speed, and the first stops to
    /// teach the jump, lays at least four fish where the cat walks and scores after them, so that the fourth fish ends
    /// it.
    int tutorialLevels = 0;
    /// Whether a kind has a card; a card trigger of any other kind is refused. Left empty, triggers are not checked.
    std::function<bool(EnemysNames)> hasCard;
};

struct LevelFile {
    /// Their `globalId` is 0: the planet table numbers them.
    PlanetLevelsDefinition levels;
    /// An entry for each level.
    PlanetTrajectoryDefinition arcs;

    /// The templates must be registered. Whatever is wrong raises `ContentError` naming the file and the key: besides
    /// the form, a level without anything that scores, a scoring object with an `id`, a step that stops the planet
    /// with no earlier step in its level to arm the tap that starts it again, and a card between such a step and the
    /// obstacle that it teaches.
    static LevelFile Load(const std::filesystem::path& file, const LevelRules& rules = {});
    static LevelFile Read(const ContentNode& root, const LevelRules& rules = {});

    /// What a line that says nothing else is taken for: the kind that the template is named after, else `None`; the
    /// type that the template's name holds, else `Empty`.
    static EnemysNames DefaultKind(const Template& object);
    static TrajectoryType DefaultType(const Template& arc);
};

}  // namespace Purrbit
