/*
 * Turns the content tree of a planet's file into level and arc lists, and refuses what play could
 * not run. Load opens the file and hands its root to Read, which takes the levels one at a time:
 * it reads the objects, then the arcs, then runs the checks on the finished level. The two result
 * lists grow together, so an index means the same level in both. Readers and checks report through
 * the content node at fault, so that the message can name its key, and a failed check abandons the
 * whole file.
 */
#include "game/play/definitions/level_file.h"

#include "framework/core/enums/enums.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/objects/enemy_info_helper.h"
#include "game/play/pickups/fish_mover_component.h"
#include "game/play/tutorial/tutorial_levels.h"
#include "platform/assets/content_node.h"

namespace Purrbit {
namespace {

/// Reads a list of things that are placed by angle, and works out their gaps.
template <class Placed>
std::vector<Placed> ReadPlaced(const std::vector<ContentNode>& lines, Placed (*read)(const ContentNode&)) {
    // The file holds angles from the level's start, while the structs also want the gap to the
    // neighbour before. Angles of 0, 30 and 75 give gaps of 0, 30 and 45.
    std::vector<Placed> list;
    float before = 0;
    for (const ContentNode& line : lines) {
        const ContentNode at = line["at"];
        if (list.empty() && at.Float() != 0) at.Fail("must be 0, since the first of a list is created at once");
        // Equal angles pass, which gives the later object a gap of 0.
        if (at.Float() < before) at.Fail(fmt::format("the angle falls from {} to {}", before, at.Float()));

        Placed& placed = list.emplace_back(read(line));
        placed.absoluteAngle = at.Float();
        // The exchange hands back the previous angle and stores this one for the next line in the
        // same step.
        placed.angle = placed.absoluteAngle - std::exchange(before, placed.absoluteAngle);
    }
    return list;
}

// Leaves both angles at 0, since ReadPlaced fills them in after this returns.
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

// Looks into inactive children too, as a part may be switched off in the prototype until play
// needs it. Returns null when there is none.
template <class Part>
const Part* FindPart(const Template& object) {
    return object.Prototype().GetComponentInChildren<Part>(Search::IncludeInactive);
}

/// What scores ends the level and takes no id; a card trigger shows a card that there is.
void CheckObjects(const ContentNode& level, const std::vector<EnemyDefinition>& objects, const LevelRules& rules) {
    // ReadPlaced adds one object for each line, so lines[i] is the source of objects[i].
    const std::vector<ContentNode> lines = level["objects"].Items();
    bool scores = false;
    for (size_t i = 0; i < objects.size(); ++i) {
        const EnemyDefinition& object = objects[i];
        if (object.enemy.Holds<EnemyClassic>()) {
            scores = true;
            if (!object.id.empty()) lines[i]["id"].Fail("a scoring enemy takes no id: the id is for pick-ups");
        }
        const auto* trigger = FindPart<EnemyInfoHelper>(object.enemy);
        // An empty hasCard must be tested before the call, because calling an empty std::function
        // throws.
        if (trigger && rules.hasCard && !rules.hasCard(trigger->EnemyName())) {
            lines[i]["object"].Fail(fmt::format("there is no card row for {}", Enums::ToString(trigger->EnemyName())));
        }
    }
    if (!scores) level["objects"].Fail("nothing here scores, so the level never ends");
}

// Reports just the first fault. Its object number is an index into the level's list of objects.
void CheckTriggers(const ContentNode& level, const LevelDefinition& definition) {
    const std::vector<TutorialLevels::Fault> faults = TutorialLevels::TriggerFaults(definition);
    if (!faults.empty()) level["objects"].Items()[faults.front().object]["object"].Fail(faults.front().problem);
}

/// The planet angles at which a level's fish reach the place where its objects appear.
std::vector<float> FishAngles(const LevelTrajectoryDefinitions& arcs) {
    std::vector<float> angles;
    for (const TrajectoryDefinition& arc : arcs.trajectoriesObjects) {
        for (const FishMoverComponent* fish :
             arc.trajectoryTemplate.Prototype().GetComponentsInChildren<FishMoverComponent>(Search::IncludeInactive)) {
            // The parent's rotation is the fish's offset within its arc: with the arc at 90, a
            // parent turned by 20 gives 70, and one turned by -20 gives 110.
            angles.push_back(arc.absoluteAngle - fish->Object().Parent()->LocalRotation());
        }
    }
    return angles;
}

/// The first level stops to teach the jump, and its fourth fish ends it only when something scores after them.
void CheckFirstLesson(const ContentNode& level, const LevelDefinition& definition,
                      const LevelTrajectoryDefinitions& arcs) {
    if (!TutorialLevels::TeachesTheJump(definition))
        level["objects"].Fail("the first lesson needs a OneTapSeqWithText");
    const std::vector<float> fish = FishAngles(arcs);
    // Names the fish key when the level has one, else the level itself. This test must stay ahead
    // of the maximum below, which is undefined for an empty list.
    if (fish.size() < 4)
        level.Find("fish").value_or(level).Fail("the first lesson needs at least four fish, the fourth ending it");
    const float lastFish = std::ranges::max(fish);
    // Strictly later than the furthest fish: an enemy at the very angle of the last fish does not
    // count.
    const bool scoresAfter = std::ranges::any_of(definition.enemys, [lastFish](const EnemyDefinition& object) {
        return object.enemy.Holds<EnemyClassic>() && object.absoluteAngle > lastFish;
    });
    if (!scoresAfter) level["objects"].Fail("the first lesson needs something that scores after its fish");
}

// Reads the speed before the objects, so a bad speed is reported first. The 0 passed on is the
// back speed, which the file does not set.
LevelDefinition ReadLevel(const ContentNode& level, bool tutorial) {
    const ContentNode speed = level["speed"];
    if (speed.Float() == 0) speed.Fail("must not be 0, or the level never ends");
    if (tutorial && speed.Float() != TutorialLevels::Speed) {
        speed.Fail(fmt::format("must be {}, since the tutorial runs forward at its own speed", TutorialLevels::Speed));
    }
    return {level.Text("name", ""), speed.Float(), 0, ReadPlaced(level["objects"].Items(), ReadObject)};
}

}  // namespace

LevelFile LevelFile::Load(const std::filesystem::path& file, const LevelRules& rules) {
    return ReadContent(file, [&rules](const ContentNode& root) { return Read(root, rules); });
}

LevelFile LevelFile::Read(const ContentNode& root, const LevelRules& rules) {
    LevelFile file;
    for (const ContentNode& level : root["levels"].Items()) {
        // Counted before the level is added, so the first is 1. With tutorialLevels at 2, levels 1
        // and 2 are held to the tutorial's speed and level 3 is free.
        const size_t number = file.levels.levels.size() + 1;
        const LevelDefinition& definition =
            file.levels.levels.emplace_back(ReadLevel(level, static_cast<int>(number) <= rules.tutorialLevels));
        const LevelTrajectoryDefinitions& arcs =
            file.arcs.trajectories.emplace_back(LevelTrajectoryDefinitions{ReadPlaced(level.Items("fish"), ReadArc)});
        CheckObjects(level, definition.enemys, rules);
        CheckTriggers(level, definition);
        if (number == 1 && rules.tutorialLevels > 0) CheckFirstLesson(level, definition, arcs);
    }
    return file;
}

// The whole name must match an enumerator: "Saw" gives Saw, but "FishUp" gives None. A failed
// look-up leaves the variable as it was, which is why it starts as None.
EnemysNames LevelFile::DefaultKind(const Template& object) {
    EnemysNames kind = EnemysNames::None;
    boost::describe::enum_from_string(object.Name().c_str(), kind);
    return kind;
}

// Searches for the type's name anywhere in the template's name. The order decides when a name
// holds two of them: Small wins over Long, and Long over Trampoline.
TrajectoryType LevelFile::DefaultType(const Template& arc) {
    for (const TrajectoryType type : {TrajectoryType::Small, TrajectoryType::Long, TrajectoryType::Trampoline}) {
        if (arc.Name().find(Enums::ToString(type)) != std::string::npos) return type;
    }
    return TrajectoryType::Empty;
}

}  // namespace Purrbit
