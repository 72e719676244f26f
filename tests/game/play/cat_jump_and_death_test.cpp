/*
 * Drives CatJumpAndDeath through its jumps and deaths on the engine's virtual clock, and checks
 * where the cat's picture is, how it is drawn and when the end event comes. The fixture hangs the
 * picture under the physical body, so an animation can move it while the body stays put. Most
 * deaths start from a real collision: DieOn turns the level until an enemy hits the cat, then
 * picks the animation by the enemy's kind. Durations are bracketed by two runs, one that ends just
 * before the event and one just after it. The last test covers CharacterSkinControl, which dresses
 * the same parts.
 */
#include "game/play/cat/cat_jump_and_death.h"

#include "game/play/cat/character_skin_control.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/model/run_game_model.h"
#include "game/shell/cats/cats_model.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "tests/game/play/cat_scene.h"

namespace Purrbit::Testing {
namespace {

// For positions and angles reached through motion or float arithmetic; values expected to be set
// outright are compared with EXPECT_EQ.
constexpr float Close = 1e-3f;

// Compares x and y only, so a difference in z goes unnoticed.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < Close && std::abs(arg.y - y) < Close;
}

/// A planet whose first level runs forward and whose second runs backward.
PlanetDefinitions ForwardAndBack() {
    // Levels are chosen by number from 1, so SetCurrentLevelAndCheckPoint(2) picks "Back", whose
    // speed of -90 makes it run backward.
    PlanetDefinition planet;
    planet.id = DbEntityId(PlanetIds::One);
    planet.planetLevelsDefinition.levels = {LevelDefinition("Forward", 60, 0, {}), LevelDefinition("Back", -90, 0, {})};
    return PlanetDefinitions({planet});
}

/// The cat's picture under its body, as the run scene hangs it, with the points that its jumps and falls aim at.
class CatJumpAndDeathTest : public CatScene {
protected:
    CatJumpAndDeathTest() {
        startPoint.SetPosition({-2, 7, 0});
        fallPoint.SetPosition({3, -8, 0});
        // The half unit to the side keeps the cat's body away from the world's centre line, so
        // local and world positions of the picture differ.
        head.SetLocalPosition(0.5f, GroundRadius);
        model.LoadSegment(nullptr);
        animations.Inject(model);
        // Off the top, the cat settles a little lower.
        RunSeconds(0.3);
        // Drops whatever the cat said while settling. DieOn waits for the first line heard, so a
        // leftover line would end its wait before the enemy arrives.
        heard.Take();
    }

    // Declared before the model, which is built from it: members are initialised in order of
    // declaration. The scene parts below likewise come before the component that refers to them.
    const PlanetDefinitions planets = ForwardAndBack();
    RunGameModel model{planets};

    /// Each end of an animation, by the frame in which it was raised.
    std::vector<std::string> ends;

    SceneObject& picture = cat.CreateChild("Picture");
    const SkeletonData rig = SkeletonData::Get("cat");
    SkeletonRenderer& renderer = picture.AddComponent<SkeletonRenderer>(rig, CatJumpAndDeath::NormalSortingOrder);
    Animator& animator = picture.AddComponent<Animator>(rig.rig->GetController("Run"));
    SceneObject& startPoint = SceneObject::Create("StartPoint");
    SceneObject& fallPoint = SceneObject::Create("FallPoint");
    ParticleSystem& puff = cat.CreateChild("Puff").AddComponent<ParticleSystem>(ParticleSettings{.burst = 5});
    ParticleSystem& wool = cat.CreateChild("Wool").AddComponent<ParticleSystem>(ParticleSettings{.burst = 5});
    CatJumpAndDeath& animations = SceneObject::Create("Animations")
                                      .AddComponent<CatJumpAndDeath>({
                                          .cat = picture,
                                          .catParent = cat,
                                          .catAnimator = animator,
                                          .renderer = renderer,
                                          .catVisibleObject = picture,
                                          .catHeadParent = head,
                                          .startPoint = startPoint,
                                          .loseGameJumpPosition = fallPoint,
                                          .puffEffectParticleSystem = puff,
                                          .sherstEffectParticleSystem = wool,
                                          .character = character,
                                      });
    // All three events write to one list, so a check for a single name also proves that the other
    // two stayed silent and that the event came once.
    Connection endJump = animations.EndAnimation.Subscribe([this] { ends.push_back("EndAnimation"); });
    Connection endMenuJump = animations.EndJumpAnimation.Subscribe([this] { ends.push_back("EndJumpAnimation"); });
    Connection endLose = animations.EndLoseAnimation.Subscribe([this] { ends.push_back("EndLoseAnimation"); });

    /// Lets the enemy kill the cat as the game control would, with the anchor that the cat's death gives.
    void DieOn() {
        // Saw, bush and trap deaths get only a position, so they need nothing more from the enemy.
        // The ghost and the zombie hand get the object itself, because the cat has to move with
        // it.
        deathOfCat = character.OnDeath.Subscribe([this](SceneObject& anchor, EnemysNames kind) {
            // The run stands still as soon as the cat dies.
            speed = 0;
            switch (kind) {
                case EnemysNames::Saw: return animations.SawDeath(anchor.Position());
                case EnemysNames::AngryBush: return animations.KustDeath(anchor.Position());
                case EnemysNames::Trap: return animations.TrapDeath(anchor.Position());
                case EnemysNames::AngryGhost: return animations.Ghost(anchor);
                case EnemysNames::ZombieHand: return animations.ZombieHand(anchor);
                default: return animations.LoseJump();
            }
        });
        // Lets the same cat die again, as tests that loop over several enemies need.
        character.SetCatLive();
        speed = Speed;
        RunUntil([&] { return !heard.lines.empty(); });
        // A death is heard as exactly two lines. Taking them also empties the list for the next
        // wait.
        EXPECT_THAT(heard.Take(), SizeIs(2));
    }

    Connection deathOfCat;
};

TEST_F(CatJumpAndDeathTest, JumpsBackFromTheStartPointOntoTheBody) {
    renderer.SetEnabled(false);
    // Places the picture and shows it, but starts no jump and so raises no event.
    animations.SetToSrartPosition();
    EXPECT_THAT(picture.Position(), IsAt(-2, 7));
    EXPECT_TRUE(renderer.IsEnabled());
    // A jump places and shows the cat itself, wherever a death has left it.
    renderer.SetEnabled(false);
    picture.SetPosition({4, -3, 0});
    animations.Jump();
    EXPECT_THAT(picture.Position(), IsAt(-2, 7));
    EXPECT_TRUE(renderer.IsEnabled());
    // The jump lasts about one second: nothing has ended at 0.98, and the end has come by 1.03.
    RunSeconds(0.98);
    EXPECT_THAT(ends, IsEmpty());
    RunSeconds(0.05);
    EXPECT_THAT(ends, ElementsAre("EndAnimation"));
    // Zero in local terms means that the picture is back on its body, wherever the body stands.
    EXPECT_THAT(picture.LocalPosition(), IsAt(0, 0));

    ends.clear();
    picture.SetActive(false);
    // Pushes the head far aside, so that the check for x = 0 can pass only if the menu jump itself
    // centres it.
    head.SetLocalPosition(11.15f, GroundRadius);
    animations.JumpToMenuPlanet();
    EXPECT_TRUE(picture.IsActiveSelf()) << "the cat that left with a closed planet comes back";
    EXPECT_THAT(head.LocalPosition(), IsAt(0, GroundRadius));
    EXPECT_THAT(picture.Position(), IsAt(-2, 7));
    RunSeconds(1.05);
    EXPECT_THAT(ends, ElementsAre("EndJumpAnimation"));
    EXPECT_THAT(picture.LocalPosition(), IsAt(0, 0));
}

TEST_F(CatJumpAndDeathTest, PlainFallEndsWhenItsTurnEndsWhereverTheJumpIs) {
    // A second component over the same parts, with 3 seconds for the fall and 1 for the wait. The
    // end at about one second shows that the fall's own length does not decide it.
    CatJumpAndDeath& slow = SceneObject::Create("Slow").AddComponent<CatJumpAndDeath>({
        .cat = picture,
        .catParent = cat,
        .catAnimator = animator,
        .renderer = renderer,
        .catVisibleObject = picture,
        .catHeadParent = head,
        .startPoint = startPoint,
        .loseGameJumpPosition = fallPoint,
        .puffEffectParticleSystem = puff,
        .sherstEffectParticleSystem = wool,
        .character = character,
        .durationLose = 3,
        .durationLoseWait = 1,
    });
    const Connection end = slow.EndLoseAnimation.Subscribe([this] { ends.push_back("EndLoseAnimation"); });
    // The next random integer becomes the angle in degrees at which the turn stops.
    Dice().QueueInts({137});
    slow.LoseJump();
    RunSeconds(0.98);
    EXPECT_THAT(ends, IsEmpty());
    RunSeconds(0.05);
    EXPECT_THAT(ends, ElementsAre("EndLoseAnimation"));
    EXPECT_NEAR(picture.LocalRotation(), 137, Close);
    const Vector3 stopped = picture.LocalPosition();
    // The cat is still well short of the fall point, so the end did not wait for the movement to
    // finish.
    EXPECT_GT(glm::distance(stopped, Vector3(3, -8, 0)), 1);
    RunSeconds(1);
    // The unfinished fall must stop with the event; otherwise the picture would go on drifting for
    // the two seconds left.
    EXPECT_EQ(picture.LocalPosition(), stopped);
    EXPECT_TRUE(renderer.IsEnabled());
}

TEST_F(CatJumpAndDeathTest, SawSpinsTheCatBehindItMoreThanElevenTimes) {
    const EnemyParts saw = PlaceEnemy(EnemysNames::Saw, "saw", 8);
    DieOn();
    // Below the normal order from the first moment, so that the saw is drawn over the cat.
    EXPECT_EQ(renderer.SortingOrder(), 0);
    RunSeconds(0.35);
    EXPECT_THAT(picture.Position(), IsAt(saw.body.Position().x, saw.body.Position().y));
    // Brings the time to 2.45 seconds without an end; the next 0.1 passes it, which puts the whole
    // death at about 2.5 seconds.
    RunSeconds(2.1);
    EXPECT_THAT(ends, IsEmpty());
    RunSeconds(0.1);
    EXPECT_THAT(ends, ElementsAre("EndLoseAnimation"));
    // 4000 / 360 is a little over 11 full turns. The angle is kept as it is and not wrapped to
    // 0..360.
    EXPECT_EQ(picture.LocalRotation(), 4000);
    EXPECT_FALSE(renderer.IsEnabled());
    EXPECT_EQ(renderer.SortingOrder(), CatJumpAndDeath::NormalSortingOrder);
}

TEST_F(CatJumpAndDeathTest, AngryBushEatsTheCatInItsSkinInRealTimeEvenWhenItIsGone) {
    for (const bool bushGoes : {false, true}) {
        ends.clear();
        character.SetCurrentId(DbEntityId("Pearl"));
        const EnemyParts bush = PlaceEnemy(EnemysNames::AngryBush, "angry_bush", 8);
        DieOn();
        // The cat vanishes at once, because from here on the bush's own animation shows it, in the
        // skin named after the current cat's id.
        EXPECT_FALSE(renderer.IsEnabled());
        // With game time stopped, the death can end only if it counts real time.
        Time::SetScale(0);
        // The bush goes in the middle of its own death animation; the end must still come, at the
        // same time as with the bush in place.
        if (bushGoes) bush.root.Destroy();
        RunSeconds(0.15);
        if (!bushGoes) {
            EXPECT_EQ(bush.skeleton.SkinName(), "Pearl");
            EXPECT_EQ(bush.animator.StateName(), "Attack");
        }
        RunSeconds(1.6);
        EXPECT_THAT(ends, IsEmpty());
        RunSeconds(0.1);
        EXPECT_THAT(ends, ElementsAre("EndLoseAnimation"));
        EXPECT_FALSE(renderer.IsEnabled());

        Time::SetScale(1);
        // A death leaves the picture hidden and possibly moved or scaled, so position, visibility
        // and size are put back before the next round.
        animations.SetToZero();
        animations.EnabledCat();
        picture.SetLocalScale(1);
        if (!bushGoes) bush.root.Destroy();
        // Destroyed objects leave with the next frame, so this clears the old bush before another
        // is placed.
        RunFrames();
    }
}

TEST_F(CatJumpAndDeathTest, StoppedBushDeathNeverEnds) {
    PlaceEnemy(EnemysNames::AngryBush, "angry_bush", 8);
    DieOn();
    RunSeconds(1);
    // The bush death would have ended at about 1.8 seconds. Stopped after 1, it must stay silent
    // through second 3, so a reset cannot be followed by a late end event.
    animations.KillTween();
    RunSeconds(2);
    EXPECT_THAT(ends, IsEmpty());
}

TEST_F(CatJumpAndDeathTest, TrapHoldsTheCatAboveItUntilItsRealTimeIsUp) {
    const EnemyParts trap = PlaceEnemy(EnemysNames::Trap, "trap", 8);
    DieOn();
    const Vector3 at = trap.body.Position();
    // The cat is held 0.3 above the trap's body and squashed, in front of its normal drawing
    // order.
    EXPECT_THAT(picture.Position(), IsAt(at.x, at.y + 0.3f));
    EXPECT_EQ(picture.LocalScale(), Vector3(0.7f, 0.8f, 0));
    EXPECT_EQ(renderer.SortingOrder(), 6);
    EXPECT_TRUE(puff.IsPlaying());
    EXPECT_EQ(trap.animator.StateName(), "Attack");
    // The trap's animator already reports its attack, but the cat's is checked only after a frame
    // has run.
    RunFrames();
    EXPECT_EQ(animator.StateName(), "Fly");

    Time::SetScale(0);
    // Stopped game time does not hold the trap up: no end at 1.55 seconds, and one by 1.65.
    RunSeconds(1.55);
    EXPECT_THAT(ends, IsEmpty());
    RunSeconds(0.1);
    EXPECT_THAT(ends, ElementsAre("EndLoseAnimation"));
    EXPECT_FALSE(renderer.IsEnabled());
    EXPECT_EQ(renderer.SortingOrder(), CatJumpAndDeath::NormalSortingOrder);
}

TEST_F(CatJumpAndDeathTest, GhostCarriesTheCatOffAndItsHandGoesAfterward) {
    const EnemyParts ghost = PlaceEnemy(EnemysNames::AngryGhost, "angry_ghost", 8);
    // Handles turn false once their object is destroyed, whereas the references in EnemyParts
    // would be left dangling.
    const Handle<SceneObject> ghostBody = ghost.body;
    const Handle<SceneObject> hand = *ghost.hand;
    DieOn();
    // The hand is cut loose at once, so that it can carry the cat on after the ghost's body is
    // destroyed.
    EXPECT_EQ(hand->Parent(), nullptr);
    RunFrames();
    EXPECT_FALSE(ghostBody);
    EXPECT_TRUE(hand);

    float lowest = GroundRadius;
    for (int frame = 0; frame < 110; ++frame) {
        RunFrames();
        // Records the dip on the way: the cat is first pulled down to about 3.6 and then carried
        // off to the side.
        lowest = std::min(lowest, picture.Position().y);
    }
    EXPECT_NEAR(lowest, 3.6f, 0.01f);
    EXPECT_THAT(ends, IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(ends, ElementsAre("EndLoseAnimation"));
    EXPECT_NEAR(picture.Position().x, -9, Close);
    RunFrames();
    // The hand has served once the death has ended, and it goes one frame later.
    EXPECT_FALSE(hand);

    // The cat floats on until the game control puts it back.
    const float y = picture.Position().y;
    RunSeconds(0.1);
    // The end event does not stop the floating; SetToZero does, and the picture then stays on the
    // body.
    EXPECT_NE(picture.Position().y, y);
    animations.SetToZero();
    RunSeconds(0.1);
    EXPECT_THAT(picture.LocalPosition(), IsAt(0, 0));
}

TEST_F(CatJumpAndDeathTest, BackwardLevelMirrorsTheStartPointAndSendsTheGhostTheOtherWay) {
    // The level's negative speed turns the start point's x from -2 into 2, while y stays at 7.
    model.SetCurrentLevelAndCheckPoint(2);
    animations.SetToSrartPosition();
    EXPECT_THAT(picture.Position(), IsAt(2, 7));
    // The menu's planet has no direction.
    animations.SetToSrartPositionMenu();
    EXPECT_THAT(picture.Position(), IsAt(-2, 7));

    animations.SetToZero();
    // A bare hand under a bare parent is enough for the ghost's death, with no collision or enemy
    // component.
    animations.Ghost(level.CreateChild("Ghost").CreateChild("Hand"));
    RunSeconds(2.05);
    EXPECT_THAT(ends, ElementsAre("EndLoseAnimation"));
    // The forward level ends at -9, so only the sign changes here.
    EXPECT_NEAR(picture.Position().x, 9, Close);
}

TEST_F(CatJumpAndDeathTest, GhostWhoseHandIsGoneFirstStillEndsTheDeath) {
    const EnemyParts ghost = PlaceEnemy(EnemysNames::AngryGhost, "angry_ghost", 8);
    SceneObject& hand = *ghost.hand;
    DieOn();
    RunSeconds(1);
    // Takes the hand away about halfway through the two seconds. The end event must not depend on
    // it, or the run would wait for ever.
    hand.Destroy();
    RunSeconds(1.1);
    EXPECT_THAT(ends, ElementsAre("EndLoseAnimation"));
    animations.St();
    EXPECT_EQ(picture.LocalScale(), Vector3(1));
}

TEST_F(CatJumpAndDeathTest, GhostNeverDestroysAParentThatHoldsTheCat) {
    // A hand that a broken level hangs beside the cat.
    SceneObject& hand = head.CreateChild("Hand");
    // The ghost's death normally destroys the hand's parent. Here that parent is the head, which
    // also holds the cat, so it must be spared.
    animations.Ghost(hand);
    RunFrames();
    EXPECT_TRUE(cat.IsAlive());
    EXPECT_TRUE(head.IsAlive());
    RunSeconds(2.1);
    EXPECT_THAT(ends, ElementsAre("EndLoseAnimation"));
    EXPECT_TRUE(cat.IsAlive());
}

TEST_F(CatJumpAndDeathTest, ZombieHandCarriesTheCatWithoutTakingItAlongWhenItGoes) {
    const EnemyParts zombie = PlaceEnemy(EnemysNames::ZombieHand, "zombie_hand", 8);
    DieOn();
    const Vector3 at = zombie.body.Position();
    EXPECT_THAT(picture.Position(), IsAt(at.x - 0.25f, at.y));
    EXPECT_EQ(renderer.SortingOrder(), 8);
    EXPECT_TRUE(wool.IsPlaying());
    EXPECT_EQ(zombie.animator.StateName(), "Attack");
    // The picture follows the hand without becoming its child. As a child it would be destroyed
    // together with the zombie.
    EXPECT_TRUE(picture.IsWithin(cat));

    // It rides with the hand, and a reset does not stop the wait.
    const Vector3 onTheHand = zombie.body.InverseTransformPoint(picture.Position());
    // Turning the root swings the hand around the planet's centre. The cat's offset was taken in
    // the hand's own space, so the expected place can be worked out again from the turned body.
    zombie.root.SetLocalRotation(zombie.root.LocalRotation() + 30);
    RunFrames();
    const Vector3 moved = zombie.body.TransformPoint(onTheHand);
    EXPECT_THAT(picture.Position(), IsAt(moved.x, moved.y));
    // Makes sure that the hand really moved; a cat left standing would otherwise pass the check
    // above.
    EXPECT_GT(glm::distance(picture.Position(), at), 1);
    // Unlike the bush's death, this one still raises its end event after KillTween.
    animations.KillTween();

    // The level goes as the death check clears it.
    const Handle<SceneObject> gone = zombie.root;
    zombie.root.Destroy();
    RunFrames();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(picture.IsAlive());
    const Vector3 left = picture.Position();
    RunSeconds(2.4);
    EXPECT_THAT(ends, ElementsAre("EndLoseAnimation"));
    // With the hand gone, the cat stays where it was last carried, and the wait runs on to its
    // end.
    EXPECT_EQ(picture.Position(), left);
    EXPECT_EQ(picture.Parent(), &cat);
}

TEST_F(CatJumpAndDeathTest, DeathPutsThePictureBackUnderTheBodyFromAForeignParent) {
    SceneObject& planetPicture = SceneObject::Create("PlanetPicture");
    // If the picture stayed here, destroying the planet's picture at the end of the test would
    // destroy the cat's too.
    picture.SetParent(&planetPicture);
    animations.TrapDeath(Vector3(0, GroundRadius, 0));
    RunSeconds(1.7);
    EXPECT_THAT(ends, ElementsAre("EndLoseAnimation"));
    EXPECT_EQ(picture.Parent(), &cat);
    planetPicture.Destroy();
    RunFrames();
    EXPECT_TRUE(picture.IsAlive());
}

/// The player's current cat, as the cats model gives it; nothing else of the model is asked for here.
class CurrentCatOnly final : public ICatsModel {
public:
    // Keeps a reference, so the definition must outlive this object.
    explicit CurrentCatOnly(const CatDefinition& cat) : _cat(cat) {}

    const DbEntityId& CurrentCat() const override { return _cat.id; }
    void SetCurrentCat(const DbEntityId&) override { Unused(); }
    const CatDefinition& CurrentCatDef() const override { return _cat; }
    CatStorage& GetCat(const DbEntityId&) override { Unused(); }
    void OpenCat(const DbEntityId&) override { Unused(); }
    void SetCatVisible(const DbEntityId&) override { Unused(); }
    void ReportAdsViewed(const DbEntityId&, int) override { Unused(); }

private:
    // Being noreturn, it also serves GetCat, which must return a reference but has none to give. A
    // call to any of these methods fails the test with an exception.
    [[noreturn]] static void Unused() { throw StateError("Dressing the cat reads only the current cat"); }

    const CatDefinition& _cat;
};

TEST_F(CatJumpAndDeathTest, SkinDressesEveryPartAsTheCurrentCatAndAnAngryBushShowsIt) {
    const CatDefinitions table = CatDefinitions::Load();
    // Stops the test before entry 1 is read from a table that is too short.
    ASSERT_GE(table.CatSkins().size(), 2U);
    auto& trail = picture.AddComponent<TrailRenderer>();
    auto& meow = cat.AddComponent<AudioSource>();
    auto& skin = SceneObject::Create("Skin").AddComponent<CharacterSkinControl>({
        .character = character,
        .skeletonAnimation = renderer,
        .animator = animator,
        .trailRenderer = trail,
        .audioSourceMyaw = meow,
        .woolParticleSystem = wool,
    });
    // Two different cats in turn: the second pass shows that dressing replaces what the first one
    // set. The list holds copies, which live as long as the loop.
    for (const CatDefinition& dressed : {table.CatSkins()[1], table.CatSkins()[0]}) {
        CurrentCatOnly cats(dressed);
        // Injected anew in each pass, because the model above lives for one pass only.
        skin.Inject(cats);
        skin.SetCatSkin();
        EXPECT_EQ(renderer.Data(), dressed.sceletonData);
        EXPECT_EQ(animator.Controller(), dressed.animatorController);
        EXPECT_EQ(trail.ColorGradient(), dressed.gradient);
        EXPECT_EQ(trail.WidthMultiplier(), dressed.gradientWidth);
        EXPECT_EQ(meow.Clip(), dressed.myaw);
        EXPECT_EQ(wool.Settings().startColors, dressed.woolGradient);

        character.SetCatLive();
        const EnemyParts bush = PlaceEnemy(EnemysNames::AngryBush, "angry_bush", 10);
        Turn(5);
        // DieOn is not used here, so no death animation of CatJumpAndDeath runs, and the bush gets
        // its skin through the character alone.
        character.EnemyAnim();
        EXPECT_EQ(bush.skeleton.SkinName(), dressed.id.ToString());
        bush.root.Destroy();
        heard.Take();
    }
}

}  // namespace
}  // namespace Purrbit::Testing
