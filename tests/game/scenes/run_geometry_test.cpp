// The run's fixed zones against the real templates on a turning planet: what scores does so past the cat, and all of
// it leaves well before it could come round again, in either direction of a level.
#include "game/play/objects/enemy_classic.h"
#include "game/scenes/objects/geometry.h"
#include "game/scenes/objects/level_templates.h"
#include "game/scenes/run/run_scene.h"
#include "platform/runtime/time.h"
#include "platform/scene/template.h"
#include "tests/support/engine_test.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;

/// Where the game control puts what it spawns: at the bottom, half a turn from the cat.
constexpr float SpawnDegrees = 180;
constexpr float Speed = 60;

class RunGeometryTest : public EngineTest, public WithParamInterface<float> {
protected:
    RunGeometryTest() {
        RegisterLevelTemplates();
        zones.object.SetLocalScale({Direction(), 1, 1});
    }

    float Direction() const { return GetParam(); }

    /// Made as a level of this direction makes it, on the planet as it has turned so far.
    SceneObject& Spawn(std::string_view name) {
        SceneObject& object = Templates::Get(name).Instantiate(&turning);
        object.SetRotation(SpawnDegrees);
        object.SetLocalScale({Direction(), 1, 1});
        return object;
    }

    /// How far the planet turns before it happens, or a full turn.
    float DegreesUntil(const std::function<bool()>& done) {
        const float start = std::abs(turning.LocalRotation());
        speed = Speed * Direction();
        for (int frame = 0; frame < 60 * 6 && !done(); ++frame) RunFrames();
        speed = 0;
        return std::abs(turning.LocalRotation()) - start;
    }

    SceneObject& root = SceneObject::Create("Run");
    /// As the planet's turning part, which a backward level does not mirror.
    SceneObject& turning = root.CreateChild("Turning");
    EnemySystem zones = AddEnemySystem(root);
    float speed = 0;
    Connection turn = GetEngine().On(
        FramePhase::Update, [this] { turning.SetLocalRotation(turning.LocalRotation() + speed * Time::Delta()); });
};

TEST_P(RunGeometryTest, AnEnemyScoresJustPastTheCatAndLeavesBeforeItComesRound) {
    SceneObject& saw = Spawn("Saw");
    const Handle<SceneObject> alive = saw;
    int points = 0;
    const Connection scored = saw.GetComponentInChildren<EnemyClassic>()->Points.Subscribe([&] { ++points; });

    const float toPoint = DegreesUntil([&] { return points > 0; });
    EXPECT_NEAR(toPoint, SpawnDegrees + ScoringLineDegrees, 8);
    EXPECT_TRUE(alive);

    const float toRemoval = DegreesUntil([&] { return !alive; });
    EXPECT_FALSE(alive);
    EXPECT_NEAR(toPoint + toRemoval, SpawnDegrees + RemovalZoneDegrees, 8);
    EXPECT_EQ(points, 1);
}

TEST_P(RunGeometryTest, WhatScoresNothingLeavesByTheSameZone) {
    for (const char* name : {"OneTapSeqWithText", "Bush", "FishSmall", "FishLong", "FishGround", "IconMenu", "Empty"}) {
        turning.SetLocalRotation(0);
        const Handle<SceneObject> object = Spawn(name);
        const float toRemoval = DegreesUntil([&] { return !object; });
        EXPECT_FALSE(object) << name;
        EXPECT_GT(toRemoval, SpawnDegrees + ScoringLineDegrees) << name;
        EXPECT_LT(toRemoval, SpawnDegrees + RemovalZoneDegrees + 45) << name;
    }
}

TEST_P(RunGeometryTest, NothingIsRemovedWhereItAppears) {
    const Handle<SceneObject> stick = Spawn("WoodStick");
    const Handle<SceneObject> fish = Spawn("FishLong");
    RunFrames(3);
    EXPECT_TRUE(stick);
    EXPECT_TRUE(fish);
}

INSTANTIATE_TEST_SUITE_P(BothWays, RunGeometryTest, Values(1.0f, -1.0f),
                         [](const auto& info) { return info.param > 0 ? "Forward" : "Backward"; });

}  // namespace
}  // namespace Purrbit::Testing
