// The levels of content/levels/ against the templates that they name, and the rules that the tutorial's levels keep.
#include "framework/core/enums/enums.h"
#include "game/play/definitions/level_file.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/objects/death_component.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/objects/tags.h"
#include "game/play/objects/tutorial_part_component.h"
#include "game/play/pickups/fish_mover_component.h"
#include "game/scenes/objects/geometry.h"
#include "game/scenes/objects/level_templates.h"
#include "platform/assets/content_node.h"
#include "platform/physics/collider.h"
#include "platform/scene/template.h"
#include "tests/support/content_errors.h"
#include "tests/support/engine_test.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;
using enum TutorialPartTypes;

/// The levels of the tutorial, counted from 1.
constexpr int TutorialLevels = 9;
constexpr float TutorialSpeed = 60;
/// The highest that a jump takes the cat's feet: its speed of 13 against the gravity.
constexpr float JumpPeak = 13.0f * 13.0f / (2 * RunGeometry::Gravity);

class LevelContentTest : public EngineTest {
protected:
    static std::optional<TutorialPartTypes> TutorialPart(const Template& object) {
        const auto* part = object.Prototype().GetComponentInChildren<TutorialPartComponent>(Search::IncludeInactive);
        return part ? std::optional(part->GetPartType()) : std::nullopt;
    }

    /// The planet angles at which the fish of a level reach the place where its objects appear.
    static std::vector<float> FishAngles(const LevelTrajectoryDefinitions& arcs) {
        std::vector<float> angles;
        for (const TrajectoryDefinition& arc : arcs.trajectoriesObjects) {
            for (const FishMoverComponent* fish :
                 arc.trajectoryTemplate.Prototype().GetComponentsInChildren<FishMoverComponent>(
                     Search::IncludeInactive)) {
                angles.push_back(arc.absoluteAngle - fish->Object().Parent()->LocalRotation());
            }
        }
        return angles;
    }

    /// Before the planet table, which names them.
    const struct Registered {
        Registered() { RegisterLevelTemplates(); }
    } registered;
    const PlanetDefinitions planets = PlanetDefinitions::Load();
    const PlanetDefinition& first = planets.AllPlanets().front();
};

TEST_F(LevelContentTest, EveryTemplateBuildsAndWhatScoresNothingCanStillBeRemoved) {
    for (const std::string& name : Templates::Names()) {
        const Template object = Templates::Get(name);
        const SceneObject& prototype = object.Prototype();
        if (name.starts_with("HitEffect") || name == "RewardFish") continue;
        const bool scores = object.Holds<EnemyClassic>();
        EXPECT_TRUE(scores || object.Holds<DeathComponent>()) << name;
        if (scores) {
            const auto* enemy = prototype.GetComponentInChildren<EnemyClassic>(Search::IncludeInactive);
            EXPECT_EQ(enemy->Object().Tag(), Tags::Enemy) << name;
        }
    }
}

TEST_F(LevelContentTest, TheFirstPlanetHasItsTenLevelsAndTheTutorialRunsForwardAtItsOwnSpeed) {
    const auto& levels = first.planetLevelsDefinition.levels;
    ASSERT_GE(levels.size(), 10);
    EXPECT_EQ(first.trajectoryDefinition.trajectories.size(), levels.size());
    for (int number = 1; number <= TutorialLevels; ++number) {
        EXPECT_EQ(levels[number - 1].speedMain, TutorialSpeed) << "level " << number;
    }
    for (const LevelDefinition& level : levels) {
        EXPECT_TRUE(std::ranges::any_of(
            level.enemys, [](const EnemyDefinition& object) { return object.enemy.Holds<EnemyClassic>(); }))
            << level.id << " could never end";
    }
}

TEST_F(LevelContentTest, TheFirstLevelStopsToTeachTheJumpAndScoresAfterFourFish) {
    const LevelDefinition& level = first.planetLevelsDefinition.levels.front();
    EXPECT_TRUE(std::ranges::any_of(
        level.enemys, [](const EnemyDefinition& object) { return TutorialPart(object.enemy) == OneTapSeqWithText; }));
    const std::vector<float> fish = FishAngles(first.trajectoryDefinition.trajectories.front());
    ASSERT_GE(fish.size(), 4);
    const float lastFish = std::ranges::max(fish);
    EXPECT_TRUE(std::ranges::any_of(level.enemys, [lastFish](const EnemyDefinition& object) {
        return object.enemy.Holds<EnemyClassic>() && object.absoluteAngle > lastFish;
    }));
    // Where the cat walks, so that each can be taken whenever the player jumps.
    for (const TrajectoryDefinition& arc : first.trajectoryDefinition.trajectories.front().trajectoriesObjects) {
        for (const FishMoverComponent* one :
             arc.trajectoryTemplate.Prototype().GetComponentsInChildren<FishMoverComponent>(Search::IncludeInactive)) {
            EXPECT_LT(one->Object().LocalPosition().y, RunGeometry::GroundRadius + 2 * RunGeometry::CatRadius);
        }
    }
}

TEST_F(LevelContentTest, EveryStepThatStopsThePlanetHasItsClosingTapArmedEarlierInTheSameLevel) {
    for (const PlanetDefinition& planet : planets.AllPlanets()) {
        for (const LevelDefinition& level : planet.planetLevelsDefinition.levels) {
            bool groundTap = false;
            bool airTap = false;
            for (const EnemyDefinition& object : level.enemys) {
                const auto part = TutorialPart(object.enemy);
                if (!part) continue;
                const std::string where =
                    fmt::format("{} {} at {}", planet.id.ToString(), level.id, object.absoluteAngle);
                EXPECT_NE(*part, SawText) << where;
                EXPECT_NE(*part, TwoTapPause) << where;
                if (*part == Pause) EXPECT_TRUE(groundTap || airTap) << where;
                if (*part == PalkaText) EXPECT_TRUE(groundTap) << where;
                if (*part == TwoTapSeq) EXPECT_TRUE(airTap) << where;
                groundTap = groundTap || *part == CloudOneTap || *part == OneTapSeqWithText;
                airTap = airTap || *part == CloudTwoTap || *part == TwoTapSeqWithText;
            }
        }
    }
}

TEST_F(LevelContentTest, TutorialStepsAreTooTallToJumpOverAndTheTwoThatAreNoStepsHaveNoTemplate) {
    EXPECT_FALSE(Templates::Find("SawText"));
    EXPECT_FALSE(Templates::Find("TwoTapPause"));
    for (const TutorialPartTypes type :
         {OneTapSeq, TwoTapSeq, CloudOneTap, CloudTwoTap, Pause, OneTapSeqWithText, TwoTapSeqWithText, PalkaText}) {
        const Template step = Templates::Get(Enums::ToString(type));
        const auto* part = step.Prototype().GetComponentInChildren<TutorialPartComponent>(Search::IncludeInactive);
        ASSERT_NE(part, nullptr) << Enums::ToString(type);
        EXPECT_EQ(part->GetPartType(), type);
        EXPECT_EQ(part->Object().Tag(), Tags::TutorialPart);
        const ColliderShape& shape = part->Object().GetComponent<Collider>()->Shape();
        EXPECT_GT(shape.center.y + shape.size.y / 2, 2 * JumpPeak) << Enums::ToString(type);
        EXPECT_LE(shape.center.y - shape.size.y / 2, 0);
    }
}

TEST_F(LevelContentTest, AnUnknownTemplateOrArcIsRefusedNamingTheFileAndTheKey) {
    const auto read = [](std::string_view text) { LevelFile::Read(ContentNode::Parse(text, "one.json")); };
    EXPECT_THAT(
        [&] {
            read(R"({"levels": [{"speed": 60, "objects": [{"at": 0, "object": "Saw"}, {"at": 9, "object": "Sav"}]}]})");
        },
        FailsNaming("one.json: levels[0].objects[1].object"));
    EXPECT_THAT([&] { read(R"({"levels": [{"speed": 60, "objects": [], "fish": [{"at": 0, "arc": "FishHuge"}]}]})"); },
                FailsNaming("one.json: levels[0].fish[0].arc"));
}

}  // namespace
}  // namespace Purrbit::Testing
