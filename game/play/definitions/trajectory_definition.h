// The fish arcs of a planet's levels. They are created by angle, like a level's objects and independently of them.
#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "game/shell/purrbit.h"
#include "platform/scene/template.h"

namespace Purrbit {

BOOST_DEFINE_ENUM_CLASS(TrajectoryType, Empty, Small, Long, Trampoline)

struct TrajectoryDefinition {
    /// Play does not read it.
    TrajectoryType type = TrajectoryType::Empty;
    Template trajectoryTemplate;
    /// The gap after the arc before, in degrees.
    float angle = 0;
    /// How far the planet has turned when the arc is created. The first is created at once.
    float absoluteAngle = 0;
};

struct LevelTrajectoryDefinitions {
    /// In the order of their creation; there may be none.
    std::vector<TrajectoryDefinition> trajectoriesObjects;
};

struct PlanetTrajectoryDefinition {
    /// Those of level n are entry n - 1. Levels past the end have none.
    std::vector<LevelTrajectoryDefinitions> trajectories;
};

}  // namespace Purrbit
