// A planet's file in content/levels/: its levels with their fish arcs, a line to an object (see docs/levels.md).
#pragma once

#include <filesystem>
#include <string>

#include "game/play/definitions/level_definition.h"
#include "game/play/definitions/trajectory_definition.h"

namespace Platform {
class ContentNode;
}

namespace Purrbit {

struct LevelFile {
    /// Their `globalId` is 0: the planet table numbers them.
    PlanetLevelsDefinition levels;
    /// An entry for each level.
    PlanetTrajectoryDefinition arcs;

    /// The templates must be registered. Whatever is wrong raises `ContentError` naming the file and the key.
    static LevelFile Load(const std::filesystem::path& file);
    static LevelFile Read(const ContentNode& root);

    /// What a line that says nothing else is taken for: the kind that the template is named after, else `None`; the
    /// type that the template's name holds, else `Empty`.
    static EnemysNames DefaultKind(const Template& object);
    static TrajectoryType DefaultType(const Template& arc);
};

}  // namespace Purrbit
