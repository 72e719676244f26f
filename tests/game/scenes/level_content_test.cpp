// The levels of content/levels/ against the templates that they name, and the rules that the tutorial's levels keep.
#include <fstream>
#include <map>
#include <set>

#include "framework/core/enums/enums.h"
#include "game/play/definitions/enemy_info_definitions.h"
#include "game/play/definitions/level_file.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/objects/death_component.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/objects/enemy_info_helper.h"
#include "game/play/objects/tags.h"
#include "game/play/objects/tutorial_part_component.h"
#include "game/play/pickups/fish_mover_component.h"
#include "game/play/pickups/history_part_moving.h"
#include "game/scenes/objects/geometry.h"
#include "game/scenes/objects/level_templates.h"
#include "platform/assets/content_node.h"
#include "platform/physics/collider.h"
#include "platform/scene/template.h"
#include "tests/support/content_errors.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;
using enum TutorialPartTypes;

/// The levels of the tutorial, counted from 1.
constexpr int TutorialLevels = 9;
// Compared for exact equality with speedMain, which holds for a float because 60 has an exact
// binary value. The sign counts too: a level at -60 would fail.
constexpr float TutorialSpeed = 60;
/// The highest that a jump takes the cat's feet: its speed of 13 against the gravity.
constexpr float JumpPeak = 13.0f * 13.0f / (2 * RunGeometry::Gravity);

// GoogleTest builds a fresh fixture for each test, so the templates are registered and the planet
// table is loaded again before every body runs. The tests only read these members. Members are
// initialised in declaration order, and that order matters below.
class LevelContentTest : public EngineTest {
protected:
    // Gives the step kind of the first TutorialPartComponent found in the prototype, or an empty
    // optional if the template has none. An empty optional never equals a kind, so callers may
    // compare the answer directly with, say, Pause, without testing it first.
    static std::optional<TutorialPartTypes> TutorialPart(const Template& object) {
        const auto* part = object.Prototype().GetComponentInChildren<TutorialPartComponent>(Search::IncludeInactive);
        return part ? std::optional(part->GetPartType()) : std::nullopt;
    }

    /// The planet angles at which the fish of a level reach the place where its objects appear.
    static std::vector<float> FishAngles(const LevelTrajectoryDefinitions& arcs) {
        // One entry per fish, not per arc, grouped by arc and therefore not sorted by angle. A
        // caller that wants the last fish has to take the maximum instead of the back element.
        std::vector<float> angles;
        for (const TrajectoryDefinition& arc : arcs.trajectoriesObjects) {
            for (const FishMoverComponent* fish :
                 arc.trajectoryTemplate.Prototype().GetComponentsInChildren<FishMoverComponent>(
                     Search::IncludeInactive)) {
                // A fish hangs under a parent that is turned about the planet, and a negative turn
                // lies further ahead. With an arc at 90 and a parent turned by -20, the fish
                // arrives at 90 - (-20) = 110. The parent is dereferenced unchecked, so a fish has
                // to sit below another object in its arc template.
                angles.push_back(arc.absoluteAngle - fish->Object().Parent()->LocalRotation());
            }
        }
        return angles;
    }

    /// Before the planet table, which names them.
    const struct Registered {
        // The work is done by the constructor of a member because a statement in the constructor
        // body of the fixture would run only after all the members, the planet table included, had
        // been initialised.
        Registered() { RegisterLevelTemplates(); }
    } registered;
    const PlanetDefinitions planets = PlanetDefinitions::Load();
    // A reference into the planets member, so it has to stay declared after it. The table must
    // hold at least one planet, since front() on an empty vector is undefined. One test also
    // relies on this being the element itself and not a copy, because it compares addresses.
    const PlanetDefinition& first = planets.AllPlanets().front();
};

// Walks each registered name, so a new template is covered without an edit here. A template passes
// if it holds EnemyClassic or DeathComponent. One with neither fails under its name.
TEST_F(LevelContentTest, EveryTemplateBuildsAndWhatScoresNothingCanStillBeRemoved) {
    for (const std::string& name : Templates::Names()) {
        const Template object = Templates::Get(name);
        const SceneObject& prototype = object.Prototype();
        // These names are exempt from both checks. The prefix covers the whole HitEffect group, so
        // a new template whose name starts that way is skipped as well.
        if (name.starts_with("HitEffect") || name == "RewardFish") continue;
        const bool scores = object.Holds<EnemyClassic>();
        EXPECT_TRUE(scores || object.Holds<DeathComponent>()) << name;
        if (scores) {
            const auto* enemy = prototype.GetComponentInChildren<EnemyClassic>(Search::IncludeInactive);
            // The tag is read from the object that holds EnemyClassic, which may be a child of the
            // template, so a tag on the root alone does not satisfy this.
            EXPECT_EQ(enemy->Object().Tag(), Tags::Enemy) << name;
        }
    }
}

TEST_F(LevelContentTest, TheFirstPlanetHasItsTenLevelsAndTheTutorialRunsForwardAtItsOwnSpeed) {
    const auto& levels = first.planetLevelsDefinition.levels;
    // An ASSERT and not an EXPECT, because the loop below indexes levels[0] to levels[8] and a
    // shorter list would be read past its end.
    ASSERT_GE(levels.size(), 10);
    // Arcs and levels are paired by position: trajectories[i] belongs to levels[i]. A level added
    // without its entry in the other list would make the two counts differ here.
    EXPECT_EQ(first.trajectoryDefinition.trajectories.size(), levels.size());
    for (int number = 1; number <= TutorialLevels; ++number) {
        EXPECT_EQ(levels[number - 1].speedMain, TutorialSpeed) << "level " << number;
    }
    for (const LevelDefinition& level : levels) {
        // Runs over all the levels of the planet, not just those of the tutorial. One object that
        // holds EnemyClassic is enough, whatever its angle.
        EXPECT_TRUE(std::ranges::any_of(
            level.enemys, [](const EnemyDefinition& object) { return object.enemy.Holds<EnemyClassic>(); }))
            << level.id << " could never end";
    }
}

// Three separate demands on the first level: a OneTapSeqWithText step, at least four fish with
// something scoring beyond the last of them, and fish low enough to be met by a walking cat.
TEST_F(LevelContentTest, TheFirstLevelStopsToTeachTheJumpAndScoresAfterFourFish) {
    const LevelDefinition& level = first.planetLevelsDefinition.levels.front();
    EXPECT_TRUE(std::ranges::any_of(
        level.enemys, [](const EnemyDefinition& object) { return TutorialPart(object.enemy) == OneTapSeqWithText; }));
    const std::vector<float> fish = FishAngles(first.trajectoryDefinition.trajectories.front());
    // Has to stop the test when it fails, since std::ranges::max on an empty range is undefined.
    ASSERT_GE(fish.size(), 4);
    const float lastFish = std::ranges::max(fish);
    EXPECT_TRUE(std::ranges::any_of(level.enemys, [lastFish](const EnemyDefinition& object) {
        // Strictly beyond the last fish: with fish at 30, 40, 50 and 60, a scoring object at 60
        // does not count and one at 61 does. Objects that score earlier are allowed but do not
        // satisfy this.
        return object.enemy.Holds<EnemyClassic>() && object.absoluteAngle > lastFish;
    }));
    // Where the cat walks, so that each can be taken whenever the player jumps.
    for (const TrajectoryDefinition& arc : first.trajectoryDefinition.trajectories.front().trajectoriesObjects) {
        for (const FishMoverComponent* one :
             arc.trajectoryTemplate.Prototype().GetComponentsInChildren<FishMoverComponent>(Search::IncludeInactive)) {
            // The height is measured from the planet's centre, so the bound is the ground radius
            // plus the cat's height of two radii. It is the fish's own position that is compared,
            // not the edge of its collider.
            EXPECT_LT(one->Object().LocalPosition().y, RunGeometry::GroundRadius + 2 * RunGeometry::CatRadius);
        }
    }
}

// Reads each level in list order and remembers which taps have been armed so far. Both flags
// belong to a single level, so a tap armed in one level does not help a stop in the next.
TEST_F(LevelContentTest, EveryStepThatStopsThePlanetHasItsClosingTapArmedEarlierInTheSameLevel) {
    for (const PlanetDefinition& planet : planets.AllPlanets()) {
        for (const LevelDefinition& level : planet.planetLevelsDefinition.levels) {
            bool groundTap = false;
            bool airTap = false;
            for (const EnemyDefinition& object : level.enemys) {
                const auto part = TutorialPart(object.enemy);
                // Most objects of a level may be no tutorial step at all. They neither need a tap
                // nor arm one, and are passed over.
                if (!part) continue;
                const std::string where =
                    fmt::format("{} {} at {}", planet.id.ToString(), level.id, object.absoluteAngle);
                // These two kinds may stand in no level of any planet. Another test here checks
                // that they have no template either.
                EXPECT_NE(*part, SawText) << where;
                EXPECT_NE(*part, TwoTapPause) << where;
                // Pause is content with either tap, while PalkaText needs the ground tap and
                // TwoTapSeq the air tap. A level with CloudTwoTap and then PalkaText therefore
                // fails, although a tap was armed.
                if (*part == Pause) EXPECT_TRUE(groundTap || airTap) << where;
                if (*part == PalkaText) EXPECT_TRUE(groundTap) << where;
                if (*part == TwoTapSeq) EXPECT_TRUE(airTap) << where;
                // The flags are raised after the checks, so a step is judged by what came before
                // it. CloudOneTap at 0 and Pause at 9 passes, because groundTap is already true at
                // the second object. The same two in reverse order fail at Pause.
                groundTap = groundTap || *part == CloudOneTap || *part == OneTapSeqWithText;
                airTap = airTap || *part == CloudTwoTap || *part == TwoTapSeqWithText;
            }
        }
    }
}

TEST_F(LevelContentTest, TutorialStepsAreTooTallToJumpOverAndTheTwoThatAreNoStepsHaveNoTemplate) {
    // Find is used because absence is the expected answer here, while Get below is for names that
    // have to exist.
    EXPECT_FALSE(Templates::Find("SawText"));
    EXPECT_FALSE(Templates::Find("TwoTapPause"));
    for (const TutorialPartTypes type :
         {OneTapSeq, TwoTapSeq, CloudOneTap, CloudTwoTap, Pause, OneTapSeqWithText, TwoTapSeqWithText, PalkaText}) {
        // A step's template is looked up by the text of its enum value, so renaming either the
        // value or the template breaks the pair and shows up here.
        const Template step = Templates::Get(Enums::ToString(type));
        const auto* part = step.Prototype().GetComponentInChildren<TutorialPartComponent>(Search::IncludeInactive);
        ASSERT_NE(part, nullptr) << Enums::ToString(type);
        EXPECT_EQ(part->GetPartType(), type);
        EXPECT_EQ(part->Object().Tag(), Tags::TutorialPart);
        const ColliderShape& shape = part->Object().GetComponent<Collider>()->Shape();
        // The top edge is the centre plus half the height: a box centred at 5 with a height of 10
        // reaches from 0 to 10. The top must clear twice the jump peak, which leaves room for a
        // cat that does not start its jump from the ground.
        EXPECT_GT(shape.center.y + shape.size.y / 2, 2 * JumpPeak) << Enums::ToString(type);
        // The bottom edge must not lie above the object's own origin, so that no gap is left under
        // the trigger.
        EXPECT_LE(shape.center.y - shape.size.y / 2, 0);
    }
}

// Counts over every planet, since a note or an icon repeated on another planet is as much a
// duplicate as one in the same level.
TEST_F(LevelContentTest, TheStoryHasThreeNotesAndEachIconComesOnceOnTheFirstPlanet) {
    std::map<std::string, int> notes;
    std::map<std::string, std::string> icons;
    for (const PlanetDefinition& planet : planets.AllPlanets()) {
        for (const LevelDefinition& level : planet.planetLevelsDefinition.levels) {
            for (const EnemyDefinition& object : level.enemys) {
                const std::string where = fmt::format("{} {}", planet.id.ToString(), level.id);
                // Both the component and the template's name are asked for, so another template
                // that carries HistoryPartMoving is not counted as a note.
                if (object.enemy.Holds<HistoryPartMoving>() && object.enemy.Name() == "HistoryPart") {
                    EXPECT_FALSE(object.id.empty()) << where;
                    // A missing key starts at 0, so the first sighting makes it 1. An id used
                    // twice ends at 2 and fails in the loop after the levels.
                    ++notes[object.id];
                }
                if (object.enemyType == EnemysNames::OpenObj) {
                    // emplace leaves the map alone and answers false when the id is already there,
                    // so a repeat is reported with the place of the second sighting.
                    EXPECT_TRUE(icons.emplace(object.id, where).second) << object.id << " again on " << where;
                    // Compares addresses, which works because the loop takes planets by reference
                    // from the same list that first points into. Iterating by value would make
                    // this fail for every icon.
                    EXPECT_EQ(&planet, &first) << object.id << " on " << where;
                }
            }
        }
    }
    EXPECT_EQ(notes.size(), 3);
    for (const auto& [id, count] : notes) EXPECT_EQ(count, 1) << id;
    // A std::map is ordered by key, so the ids must be listed here alphabetically. ElementsAre
    // also fixes the number of entries: a fifth icon fails just as a missing one does.
    EXPECT_THAT(icons, ElementsAre(Key("OM"), Key("ON"), Key("OS"), Key("SP")));
}

TEST_F(LevelContentTest, EachKindWithACardFirstComesAfterItsCardInTheSameLevelAndEveryCardIsShown) {
    const EnemyInfoDefinitions cards = EnemyInfoDefinitions::Load();
    // The card is shown once for good, so a kind met before its card, or a second card of a kind, is never seen.
    std::map<EnemysNames, std::string> cardAt;
    // Kept across levels and planets, unlike cardedHere, which starts empty in each level.
    // Together they tell a kind's first appearance in the game from its later ones.
    std::set<EnemysNames> met;
    for (const PlanetDefinition& planet : planets.AllPlanets()) {
        for (const LevelDefinition& level : planet.planetLevelsDefinition.levels) {
            const std::string where = fmt::format("{} {}", planet.id.ToString(), level.id);
            std::set<EnemysNames> cardedHere;
            for (const EnemyDefinition& object : level.enemys) {
                if (const auto* card =
                        object.enemy.Prototype().GetComponentInChildren<EnemyInfoHelper>(Search::IncludeInactive)) {
                    // EnemyName is read and not GetID, which gives its kind once and then None.
                    // The prototype is shared, so using up that one answer here would spoil it for
                    // later readers.
                    const EnemysNames kind = card->EnemyName();
                    EXPECT_TRUE(cardAt.emplace(kind, where).second) << Enums::ToString(kind) << " again on " << where;
                    EXPECT_FALSE(met.contains(kind)) << Enums::ToString(kind) << " came before its card on " << where;
                    cardedHere.insert(kind);
                } else if (cards.GetEnemyInfo(object.enemyType) && met.insert(object.enemyType).second) {
                    // Reached only at the first sighting of a kind that has a card row. With
                    // InfoSaw at 0 and Saw at 20 the kind is in cardedHere by then. A Saw in a
                    // later level no longer gets this far, because the insertion into met answers
                    // false.
                    EXPECT_TRUE(cardedHere.contains(object.enemyType))
                        << Enums::ToString(object.enemyType) << " first comes on " << where << " without its card";
                }
            }
            for (const EnemysNames kind : cardedHere) {
                // The kind was not met before its card, so finding it in met now means that it
                // came after the card in this same level. A card for a kind without a row also
                // fails here, since such kinds are never put into met.
                EXPECT_TRUE(met.contains(kind)) << "the card of " << Enums::ToString(kind) << " on " << where
                                                << " comes before nothing of its kind";
            }
        }
    }
    // The opposite direction: the loops above start from the levels, so a row whose card stands in
    // no level would go unnoticed without this.
    for (const EnemyInfoDefinition& row : cards.enemyInfoList) {
        EXPECT_TRUE(cardAt.contains(row.name)) << "no level shows the card of " << Enums::ToString(row.name);
    }
}

TEST_F(LevelContentTest, EveryFishArcAndPickUpComesBeforeTheLastThingThatScores) {
    for (const PlanetDefinition& planet : planets.AllPlanets()) {
        const auto& levels = planet.planetLevelsDefinition.levels;
        for (size_t i = 0; i < levels.size(); ++i) {
            // Stays 0 in a level where nothing scores, and then any arc or pick-up at 0 or beyond
            // fails the strict comparisons below.
            float lastPoint = 0;
            for (const EnemyDefinition& object : levels[i].enemys) {
                if (object.enemy.Holds<EnemyClassic>()) lastPoint = std::max(lastPoint, object.absoluteAngle);
            }
            const std::string where = fmt::format("{} {}", planet.id.ToString(), levels[i].id);
            // An arc over the last jump may land past it: what matters is that it comes while there is a point to make.
            if (i < planet.trajectoryDefinition.trajectories.size()) {
                // Levels beyond the end of the arc list are skipped here, and their objects are
                // still checked below.
                for (const TrajectoryDefinition& arc :
                     planet.trajectoryDefinition.trajectories[i].trajectoriesObjects) {
                    EXPECT_LT(arc.absoluteAngle, lastPoint) << where;
                }
            }
            for (const EnemyDefinition& object : levels[i].enemys) {
                // An object counts as a pick-up if it carries an id or moves like a fish. With the
                // last scoring object at 150, a pick-up at 149 passes and one at 150 fails.
                if (!object.id.empty() || object.enemy.Holds<FishMoverComponent>()) {
                    EXPECT_LT(object.absoluteAngle, lastPoint) << where << " " << object.enemy.Name();
                }
            }
        }
    }
}

TEST_F(LevelContentTest, BrokenLevelsAreRefusedNamingTheFileAndTheKey) {
    // With one tutorial level, levels[0] falls under the lesson's rules and levels[1] does not.
    // Trap is the one kind without a card, which lets a case ask for a card that has no row.
    const LevelRules rules{.tutorialLevels = 1, .hasCard = [](EnemysNames kind) { return kind != EnemysNames::Trap; }};
    const auto read = [&rules](std::string_view levels) {
        // Doubled braces are fmt's way to write a literal brace, so the single pair in the middle
        // takes the levels. The second argument is the name that the expected messages begin with.
        const ContentNode root = ContentNode::Parse(fmt::format(R"({{"levels": [{}]}})", levels), "one.json");
        LevelFile::Read(root, rules);
        // Has to follow Read, because a key counts as unknown when nobody has asked for it by
        // then. This is what refuses the "colour" case.
        root.RejectUnreadKeys();
    };
    // A first lesson that keeps every rule, for the cases that break a later level.
    const std::string lesson =
        R"({"speed": 60, "objects": [{"at": 0, "object": "OneTapSeqWithText"}, {"at": 90, "object": "Saw"}],)"
        R"( "fish": [{"at": 0, "arc": "FishGround"}]})";
    // Puts the objects into a second level behind the valid lesson, so the paths expected for
    // these cases begin with levels[1].
    const auto after = [&lesson](std::string_view objects) {
        return fmt::format(R"({}, {{"speed": -80, "objects": [{}]}})", lesson, objects);
    };
    // The valid readings come first, to show that the shared lesson and the helper are sound
    // before small changes to them are expected to fail.
    EXPECT_NO_THROW(read(after(R"({"at": 0, "object": "CloudOneTap"}, {"at": 9, "object": "Pause"},)"
                               R"( {"at": 20, "object": "Saw"}, {"at": 30, "object": "IconMenu", "id": "OM"})")));
    EXPECT_NO_THROW(
        read(after(R"({"at": 0, "object": "InfoSaw"}, {"at": 20, "object": "TwoTapSeqWithText"},)"
                   R"( {"at": 36, "object": "Saw"}, {"at": 60, "object": "InfoBush"}, {"at": 90, "object": "Bush"},)"
                   R"( {"at": 150, "object": "Saw"})")));

    // Each case pairs a content text with the path, and often the reason, that its failure must
    // name. Angles of 0, 40 and 39 are blamed on objects[2].at, the entry that goes backwards. In
    // the lesson a Saw at 90 is accepted and one at 20 is refused, because the last fish of
    // FishGround lies at 20 or beyond it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {after(R"({"at": 0, "object": "Saw"}, {"at": 9, "object": "Sav"})"), "one.json: levels[1].objects[1].object"},
        {after(R"({"at": 0, "object": "Saw", "colour": "red"})"), "one.json: levels[1].objects[0].colour"},
        {after(R"({"at": 0, "object": "Saw"}, {"at": 40, "object": "Saw"}, {"at": 39, "object": "Saw"})"),
         "one.json: levels[1].objects[2].at"},
        {lesson + R"(, {"speed": 60, "objects": [{"at": 0, "object": "Saw"}], "fish": [{"at": 0, "arc": "FishHuge"}]})",
         "one.json: levels[1].fish[0].arc"},
        {lesson + R"(, {"speed": 60, "objects": [{"at": 0, "object": "Saw"}],)"
                  R"( "fish": [{"at": 0, "arc": "FishSmall"}, {"at": -5, "arc": "FishSmall"}]})",
         "one.json: levels[1].fish[1].at"},
        {after(R"({"at": 0, "object": "Bush"}, {"at": 40, "object": "FishGround"})"), "one.json: levels[1].objects"},
        {after(R"({"at": 0, "object": "Saw", "id": "G1"})"), "one.json: levels[1].objects[0].id"},
        {after(R"({"at": 0, "object": "Saw"}, {"at": 10, "object": "InfoTrap"})"),
         "one.json: levels[1].objects[1].object: there is no card row for Trap"},
        {after(R"({"at": 0, "object": "Saw"}, {"at": 10, "object": "PalkaText"})"),
         "one.json: levels[1].objects[1].object: the PalkaText trigger at 10 degrees stops the planet"},
        {after(R"({"at": 0, "object": "Pause"}, {"at": 10, "object": "CloudOneTap"}, {"at": 20, "object": "Saw"})"),
         "one.json: levels[1].objects[0].object"},
        // The tap that the hint asks for jumps its obstacle, and a card there would open in that jump.
        {after(R"({"at": 0, "object": "CloudOneTap"}, {"at": 10, "object": "PalkaText"},)"
               R"( {"at": 15, "object": "InfoSaw"}, {"at": 24, "object": "Saw"})"),
         "one.json: levels[1].objects[2].object: the card of Saw at 15 degrees would open in the jump that the "
         "PalkaText trigger at 10 degrees asks for"},
        // The tutorial's own rules hold for its levels only.
        {R"({"speed": 65, "objects": [{"at": 0, "object": "OneTapSeqWithText"}, {"at": 90, "object": "Saw"}],)"
         R"( "fish": [{"at": 0, "arc": "FishGround"}]})",
         "one.json: levels[0].speed"},
        {R"({"speed": 60, "objects": [{"at": 0, "object": "CloudOneTap"}, {"at": 90, "object": "Saw"}],)"
         R"( "fish": [{"at": 0, "arc": "FishGround"}]})",
         "one.json: levels[0].objects: the first lesson needs a OneTapSeqWithText"},
        {R"({"speed": 60, "objects": [{"at": 0, "object": "OneTapSeqWithText"}, {"at": 20, "object": "Saw"}],)"
         R"( "fish": [{"at": 0, "arc": "FishGround"}]})",
         "one.json: levels[0].objects: the first lesson needs something that scores after its fish"},
        {R"({"speed": 60, "objects": [{"at": 0, "object": "OneTapSeqWithText"}, {"at": 90, "object": "Saw"}]})",
         "one.json: levels[0]: the first lesson needs at least four fish"},
        {R"({"speed": 60, "objects": [{"at": 0, "object": "OneTapSeqWithText"}, {"at": 90, "object": "Saw"}],)"
         R"( "fish": [{"at": 0, "arc": "Empty"}]})",
         "one.json: levels[0].fish: the first lesson needs at least four fish"},
    };
    // The reading is wrapped in a lambda so that the matcher makes the call and sees the
    // exception. The text of the levels is printed on failure, since the cases have no names.
    for (const auto& [levels, fault] : cases) EXPECT_THAT([&] { read(levels); }, FailsNaming(fault)) << levels;
}

TEST_F(LevelContentTest, ACardRowWhoseTriggerIsOfAnotherKindIsRefused) {
    const TempFolder folder;
    const std::filesystem::path table = folder.Path() / "enemy_cards.json";
    const auto write = [&table](std::string_view trigger) {
        // The stream is a temporary: it truncates the old table when it opens and is closed at the
        // end of the statement, so the Load that follows reads a complete file.
        std::ofstream(table) << fmt::format(
            R"({{"backgrounds": [], "cards": [{{"kind": "Saw", "object": "Saw", "trigger": "{}", )"
            R"("picture": "card_saw", "title": "Cards/Saw/Title", "text": "Cards/Saw/Text"}}]}})",
            trigger);
    };
    // The accepted trigger comes first. The later tables differ from this one in the trigger
    // alone, so their refusal can only come from it.
    write("InfoSaw");
    EXPECT_NO_THROW(EnemyInfoDefinitions::Load(table));
    // InfoTrap announces another kind than the row's Saw, while the last table names the obstacle
    // itself in place of a trigger. Both have to be blamed on the trigger key.
    write("InfoTrap");
    EXPECT_THAT([&] { EnemyInfoDefinitions::Load(table); }, FailsNaming("enemy_cards.json: cards[0].trigger"));
    write("Saw");
    EXPECT_THAT([&] { EnemyInfoDefinitions::Load(table); }, FailsNaming("enemy_cards.json: cards[0].trigger"));
}

}  // namespace
}  // namespace Purrbit::Testing
