/*
 * Checks the life of a level's objects as the planet carries them past the cat: scoring, removal,
 * hit effects, a prop that reacts to a touch, a growing balloon and an enemy that bobs. A test
 * places objects at an angle, turns the level or lets time run, and reads events, animator states
 * or scales. Handles tell whether an object still exists, since they turn false once it is
 * destroyed.
 */
#include "game/play/objects/action_anim.h"
#include "game/play/objects/death_animation_component.h"
#include "game/play/objects/death_component.h"
#include "game/play/objects/enemy_shar.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "tests/game/play/cat_scene.h"

namespace Purrbit::Testing {
namespace {

/// The effect of a hit, as a template builds it.
Template HitEffect() {
    return Template("HitEffect", [](SceneObject& root) {
        const SkeletonData rig = SkeletonData::Get("hit_effect");
        root.AddComponent<SkeletonRenderer>(rig);
        root.AddComponent<DeathAnimationComponent>(root.AddComponent<Animator>(rig.rig->GetController()));
    });
}

// Looks at root objects alone, so an effect is found only if it was created outside the level's
// own tree.
int CountNamed(const char* name) {
    int count = 0;
    for (SceneObject* object : Scenes().Active().RootObjects()) count += object->Name() == name ? 1 : 0;
    return count;
}

class LevelObjectsTest : public CatScene {
protected:
    // The cat's body is out of the simulation, so objects can pass it untouched. A test that needs
    // a touch turns it on again.
    LevelObjectsTest() { body.SetSimulated(false); }
};

TEST_F(LevelObjectsTest, ScoringEnemyScoresAtTheLineAndIsRemovedOnlyInTheZone) {
    const EnemyParts saw = PlaceEnemy(EnemysNames::Saw, "saw", 20);
    const Handle<SceneObject> root = saw.root;
    std::vector<std::string> heard;
    const Connection points = saw.enemy.Points.Subscribe([&] { heard.push_back("Points"); });
    const Connection death = saw.enemy.Death.Subscribe([&] {
        heard.push_back("Death");
        EXPECT_TRUE(root);
    });

    // The enemy is as wide as three degrees or so of the ground.
    Turn(20 + ScoringLineDegrees - 5);
    EXPECT_THAT(heard, IsEmpty());
    Turn(10);
    EXPECT_THAT(heard, ElementsAre("Points"));
    // Up to here the enemy has turned by 20 + ScoringLineDegrees + 5. This turn brings the total
    // to 20 + RemovalZoneDegrees - 5, five degrees short of the zone, and the next one takes it
    // five past.
    Turn(RemovalZoneDegrees - ScoringLineDegrees - 10);
    EXPECT_THAT(heard, ElementsAre("Points"));
    EXPECT_TRUE(root);
    Turn(10);
    EXPECT_THAT(heard, ElementsAre("Points", "Death"));
    RunFrames();
    EXPECT_FALSE(root);
}

TEST_F(LevelObjectsTest, OnlyObjectsWithARemoverLeaveAtTheZone) {
    SceneObject& stick = Place("Stick", Tags::Hazard, 0);
    // The component removes the object it is handed, here the holder that Place made, and not just
    // the stick it sits on.
    stick.AddComponent<DeathComponent>(*stick.Parent());
    const Handle<SceneObject> removed = stick.Parent();
    const Handle<SceneObject> stays = Place("Forgotten", Tags::Hazard, 0).Parent();
    Turn(RemovalZoneDegrees + 5);
    EXPECT_FALSE(removed);
    EXPECT_TRUE(stays);
}

TEST_F(LevelObjectsTest, HitEffectShowsOnceAtTheEnemyAndGoesInRealTime) {
    const EnemyParts plain = PlaceEnemy(EnemysNames::Saw, "saw", 30);
    plain.enemy.DeathAnimation();
    RunFrames();
    EXPECT_EQ(CountNamed("HitEffect"), 0);

    const EnemyParts trap = PlaceEnemy(EnemysNames::Trap, "trap", 30, HitEffect());
    trap.enemy.DeathAnimation();
    // The second call must add nothing: an enemy shows its effect once, even after that effect has
    // gone, as the last call of this test checks.
    trap.enemy.DeathAnimation();
    RunFrames();
    ASSERT_EQ(CountNamed("HitEffect"), 1);
    SceneObject* effect = Scenes().Active().RootObjects().back();
    EXPECT_LT(glm::distance(effect->Position(), trap.body.Position()), 1e-4f);
    EXPECT_EQ(effect->Rotation(), 0);
    EXPECT_EQ(effect->GetComponent<Animator>()->StateName(), "Death");

    // Killed: the time of the game stands still, and the effect goes all the same.
    Time::SetScale(0);
    RunSeconds(0.25);
    EXPECT_EQ(CountNamed("HitEffect"), 1);
    RunSeconds(0.1);
    EXPECT_EQ(CountNamed("HitEffect"), 0);
    trap.enemy.DeathAnimation();
    RunFrames();
    EXPECT_EQ(CountNamed("HitEffect"), 0);
}

TEST_F(LevelObjectsTest, PropPlaysItsActionOncePerLifeWhateverTouchesIt) {
    SceneObject& vase = Place("Vase", "Untagged", 10, ColliderKind::Solid, {0.4f, 0.3f});
    const SkeletonData rig = SkeletonData::Get("unlock_icon");
    vase.AddComponent<SkeletonRenderer>(rig);
    auto& animator = vase.AddComponent<Animator>(rig.rig->GetController());
    vase.AddComponent<ActionAnim>(animator);
    SceneObject& other = Tagged(SceneObject::Create("Other"), "Enemy");
    other.AddComponent<Collider>(ColliderShape::Circle(0.3f), ColliderKind::Zone);
    other.SetPosition(vase.Position());
    RunFrames(2);
    EXPECT_EQ(animator.StateName(), "Idle");

    body.SetSimulated(true);
    Turn(10);
    EXPECT_EQ(animator.StateName(), "Action");
    animator.Play(0);
    // The jump breaks the contact, so the landing is a second touch. The vase must stay in Idle
    // through it, as its one action is spent.
    body.SetVerticalVelocity(13);
    RunSeconds(1);
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(LevelObjectsTest, BalloonGrowsForThreeSecondsFromNothingEachTimeItIsEnabled) {
    SceneObject& balloon = level.CreateChild("Balloon");
    SceneObject& growing = balloon.CreateChild("Growing");
    growing.SetLocalPosition(0, 0.2f);
    balloon.AddComponent<EnemyShar>(growing);
    EXPECT_EQ(growing.LocalScale(), Vector3(0));

    RunSeconds(1.5);
    EXPECT_NEAR(growing.LocalScale().x, EnemyShar::GrownScale / 2, 0.1f);
    EXPECT_NEAR(growing.LocalPosition().y, (0.2f + EnemyShar::GrownHeight) / 2, 0.01f);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(growing.LocalScale().x, EnemyShar::GrownScale / 2, 0.1f);
    Time::SetScale(1);
    // With the paused second left out, the balloon has now grown for 3.1 s, past its limit of
    // three. Growth stops just short of the full scale, which is why the check is a range and not
    // an equality.
    RunSeconds(1.6);
    const Vector3 grown = growing.LocalScale();
    EXPECT_LT(grown.x, EnemyShar::GrownScale);
    EXPECT_GT(grown.x, EnemyShar::GrownScale * 0.98f);
    EXPECT_EQ(grown.z, 0);
    RunSeconds(0.5);
    EXPECT_EQ(growing.LocalScale(), grown);

    balloon.SetActive(false);
    RunFrames();
    balloon.SetActive(true);
    // No frame runs between enabling and this check, so the reset must come with the enabling
    // itself.
    EXPECT_EQ(growing.LocalScale(), Vector3(0));
    RunSeconds(1.5);
    EXPECT_NEAR(growing.LocalScale().x, EnemyShar::GrownScale / 2, 0.1f);
}

TEST_F(LevelObjectsTest, EnemyTurnsToTheTopAndBobsBackToItsSize) {
    const EnemyParts bush = PlaceEnemy(EnemysNames::AngryBush, "angry_bush", 40);
    level.SetLocalRotation(-100);
    bush.skin.SetLocalScale(Vector3(1.2f, 1.2f, 1));
    bush.enemy.ToZero();
    bush.enemy.Bob();
    // The bob starts from the skin's own 1.2, not from 1, and has to end there exactly, or
    // repeated bobs would make the size drift.
    RunSeconds(0.1);
    EXPECT_GT(bush.skin.LocalScale().y, 1.2f);
    RunSeconds(0.2);
    EXPECT_NEAR(bush.root.Rotation(), 0, 1e-3);
    EXPECT_EQ(bush.skin.LocalScale(), Vector3(1.2f, 1.2f, 1));
}

}  // namespace
}  // namespace Purrbit::Testing
