#include "game/play/definitions/level_file.h"

#include "framework/core/enums/enums.h"
#include "platform/assets/content_node.h"

namespace Purrbit {
namespace {

/// Reads a list of things that are placed by angle, and works out their gaps.
template <class Placed>
std::vector<Placed> ReadPlaced(const std::vector<ContentNode>& lines, Placed (*read)(const ContentNode&)) {
    std::vector<Placed> list;
    float before = 0;
    for (const ContentNode& line : lines) {
        const ContentNode at = line["at"];
        if (list.empty() && at.Float() != 0) at.Fail("must be 0, since the first of a list is created at once");
        if (at.Float() < before) at.Fail(fmt::format("the angle falls from {} to {}", before, at.Float()));

        Placed& placed = list.emplace_back(read(line));
        placed.absoluteAngle = at.Float();
        placed.angle = placed.absoluteAngle - std::exchange(before, placed.absoluteAngle);
    }
    return list;
}

EnemyDefinition ReadObject(const ContentNode& line) {
    EnemyDefinition object{.enemy = line["object"].As(Templates::Get), .id = line.Text("id", "")};
    const auto kind = line.Find("kind");
    object.enemyType = kind ? kind->Enum<EnemysNames>() : LevelFile::DefaultKind(object.enemy);
    return object;
}

TrajectoryDefinition ReadArc(const ContentNode& line) {
    TrajectoryDefinition arc{.trajectoryTemplate = line["arc"].As(Templates::Get)};
    const auto type = line.Find("type");
    arc.type = type ? type->Enum<TrajectoryType>() : LevelFile::DefaultType(arc.trajectoryTemplate);
    return arc;
}

LevelDefinition ReadLevel(const ContentNode& level) {
    const ContentNode speed = level["speed"];
    if (speed.Float() == 0) speed.Fail("must not be 0, or the level never ends");
    return {level.Text("name", ""), speed.Float(), 0, ReadPlaced(level["objects"].Items(), ReadObject)};
}

}  // namespace

LevelFile LevelFile::Load(const std::filesystem::path& file) {
    return ReadContent(file, Read);
}

LevelFile LevelFile::Read(const ContentNode& root) {
    LevelFile file;
    for (const ContentNode& level : root["levels"].Items()) {
        file.levels.levels.push_back(ReadLevel(level));
        file.arcs.trajectories.push_back({ReadPlaced(level.Items("fish"), ReadArc)});
    }
    return file;
}

EnemysNames LevelFile::DefaultKind(const Template& object) {
    EnemysNames kind = EnemysNames::None;
    boost::describe::enum_from_string(object.Name().c_str(), kind);
    return kind;
}

TrajectoryType LevelFile::DefaultType(const Template& arc) {
    for (const TrajectoryType type : {TrajectoryType::Small, TrajectoryType::Long, TrajectoryType::Trampoline}) {
        if (arc.Name().find(Enums::ToString(type)) != std::string::npos) return type;
    }
    return TrajectoryType::Empty;
}

}  // namespace Purrbit
