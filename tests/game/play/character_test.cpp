/*
 * Checks what a touch on the planet makes the cat report. A test places tagged objects ahead of
 * the cat and turns the level under it with Turn; character answers the contact, and heard
 * collects a line for what character raises. Take hands over the lines gathered since the last
 * call, so an expectation covers just the movement before it. A death by a scoring enemy depends
 * on the cat being alive, so tests of such deaths call SetCatLive before the enemy is met.
 */
#include "game/play/cat/character.h"

#include "game/play/objects/batut.h"
#include "game/play/objects/enemy_info_helper.h"
#include "game/play/objects/enemy_sound_component.h"
#include "game/play/objects/kust_component.h"
#include "game/play/objects/open_icon_component.h"
#include "game/play/objects/tutorial_part_component.h"
#include "tests/game/play/cat_scene.h"

namespace Purrbit::Testing {
namespace {

using CharacterTest = CatScene;

TEST_F(CharacterTest, EachTagRaisesItsOwnEventAndNoOtherSpellingDoes) {
    // The last four rows expect silence. Two have a spelling that differs from the tag constant,
    // and two have a correct tag on the wrong kind of collider, so a match needs both the exact
    // tag and the right kind.
    const struct {
        const char* tag;
        ColliderKind kind;
        std::vector<std::string> heard;
    } cases[] = {
        {Tags::Bouncer, ColliderKind::Solid, {"OnMym"}},
        {Tags::Fish, ColliderKind::Trigger, {"OnTakeFish"}},
        {Tags::JumpEnd, ColliderKind::Trigger, {"OnAnimationJumpTrigger"}},
        {Tags::ThinIce, ColliderKind::Trigger, {"OnDobriy"}},
        {Tags::PumpkinScanner, ColliderKind::Trigger, {"OnTikvaScaner"}},
        {Tags::Pumpkin, ColliderKind::Trigger, {"OnTikva"}},
        {"Tikva", ColliderKind::Trigger, {}},
        {"mym", ColliderKind::Solid, {}},
        // A trigger with a solid's tag, and the other way round, is neither.
        {Tags::Bouncer, ColliderKind::Trigger, {}},
        {Tags::ThinIce, ColliderKind::Solid, {}},
    };
    for (const auto& test : cases) {
        // Distance is measured from where the cat stands now: every pass places at 10 again,
        // although earlier passes have turned the level by 20 each.
        SceneObject& object = Place("Thing", test.tag, 10, test.kind, {0.4f, 0.3f});
        Turn(20);
        // A solid lifts the cat, which then lands on the planet again.
        RunSeconds(0.5);
        std::vector<std::string> lines = heard.Take();
        std::erase(lines, "OnEndJump");
        EXPECT_EQ(lines, test.heard) << test.tag;
        // Place returns the body, which hangs under a named parent, as in Level/Saw/Body.
        // Destroying the parent takes the whole object away, so the next pass does not meet it
        // again.
        object.Parent()->Destroy();
    }
}

TEST_F(CharacterTest, LandingOnThePlanetIsHeardOncePerJump) {
    for (int jump = 0; jump < 2; ++jump) {
        // The flight lasts longer than 0.3 and less than 0.8 seconds. The first window therefore
        // proves that taking off is silent, and the second catches the landing. The second jump
        // shows that landing is armed again.
        body.SetVerticalVelocity(13);
        RunSeconds(0.3);
        EXPECT_THAT(heard.Take(), IsEmpty());
        RunSeconds(0.5);
        EXPECT_THAT(heard.Take(), ElementsAre("OnEndJump"));
    }
}

TEST_F(CharacterTest, ScoringEnemyKillsOnceUntilTheCatLivesAgain) {
    character.SetCatLive();
    PlaceEnemy(EnemysNames::Saw, "saw", 10);
    PlaceEnemy(EnemysNames::Saw, "saw", 20);
    Turn(15);
    EXPECT_THAT(heard.Take(), ElementsAre("OnDeathSound Saw", "OnDeath Saw by Level/Saw/Body"));
    // The level has now turned by 25 in all, past the second saw at 20. It stays silent because
    // the first saw has already killed the cat and SetCatLive has not been called since.
    Turn(10);
    EXPECT_THAT(heard.Take(), IsEmpty());

    character.SetCatLive();
    PlaceEnemy(EnemysNames::Saw, "saw", 10);
    Turn(15);
    EXPECT_THAT(heard.Take(), ElementsAre("OnDeathSound Saw", "OnDeath Saw by Level/Saw/Body"));

    character.Spare();
    PlaceEnemy(EnemysNames::Trap, "trap", 10);
    Turn(15);
    EXPECT_THAT(heard.Take(), IsEmpty());
}

TEST_F(CharacterTest, EachKindDiesWithItsOwnAnchorAndOnlyTheAnimatingOnesAreKept) {
    const struct {
        EnemysNames kind;
        const char* rig;
        // Path of the object that OnDeath passes to its listeners. It is the enemy's body for most
        // kinds, the hand for the ghost, and the cat itself for the snowball and the mummy.
        const char* anchor;
        // Whether the character remembers this enemy after the death. If it does, a later
        // EnemyAnimNoSkin puts the enemy's animator into "Attack"; if not, the call leaves this
        // enemy out of that state.
        bool kept;
    } cases[] = {
        {EnemysNames::Saw, "saw", "Level/Saw/Body", false},
        {EnemysNames::AngryBush, "angry_bush", "Level/AngryBush/Body", true},
        {EnemysNames::Trap, "trap", "Level/Trap/Body", true},
        {EnemysNames::ZombieHand, "zombie_hand", "Level/ZombieHand/Body", true},
        {EnemysNames::AngryGhost, "angry_ghost", "Level/AngryGhost/Body/Hand", false},
        {EnemysNames::Snowball, "snowball", "Head/Cat", false},
        {EnemysNames::Mummy, "mummy", "Head/Cat", false},
    };
    for (const auto& test : cases) {
        character.SetCatLive();
        const EnemyParts parts = PlaceEnemy(test.kind, test.rig, 10);
        const std::string kind = Heard::KindName(test.kind);
        Turn(15);
        EXPECT_THAT(heard.Take(), ElementsAre("OnDeathSound " + kind, "OnDeath " + kind + " by " + test.anchor));

        const std::string_view before = parts.animator.StateName();
        character.EnemyAnimNoSkin();
        EXPECT_EQ(parts.animator.StateName() == "Attack", test.kept) << kind << " was " << before;
        parts.root.Destroy();
        RunFrames();
    }
    // The enemy that was kept is gone now, and nothing is left to act on.
    character.EnemyAnim();
    // No expectation follows these calls. Returning normally without an enemy is what is being
    // tested.
    character.EnemyAnimNoSkin();
    character.EnemyBob();
}

TEST_F(CharacterTest, AngryBushTurnsToTheCatAndWearsItsSkinOnlyAfterTheDeath) {
    character.SetCurrentId(DbEntityId("Pearl"));
    character.SetCatLive();
    const EnemyParts bush = PlaceEnemy(EnemysNames::AngryBush, "angry_bush", 10);
    std::string skinAtDeath;
    // The listener calls EnemyAnim from inside the death event, which is too early for the cat's
    // skin: the bush still wears "Marcus". The captured skinAtDeath and bush are declared before
    // the connection and so outlive it.
    const Connection death = character.OnDeath.Subscribe([&](SceneObject&, EnemysNames) {
        character.EnemyAnim();
        skinAtDeath = bush.skeleton.SkinName();
    });
    // Stops just past the bush at 10, while it is still turning. If its rotation were already 0
    // here, the check a quarter of a second later would prove nothing, hence the ASSERT below.
    Turn(10.5f);
    EXPECT_EQ(skinAtDeath, "Marcus");
    ASSERT_NE(bush.root.Rotation(), 0);

    RunSeconds(0.25);
    EXPECT_NEAR(bush.root.Rotation(), 0, 1e-3);
    character.EnemyAnim();
    EXPECT_EQ(bush.skeleton.SkinName(), "Pearl");
}

TEST_F(CharacterTest, GhostWithoutAHandIsAContentErrorAndLeavesTheCatAlive) {
    character.SetCatLive();
    SceneObject& broken = Place("Ghost", Tags::Enemy, 10);
    const SkeletonData rig = SkeletonData::Get("angry_ghost");
    auto& skeleton = broken.AddComponent<SkeletonRenderer>(rig);
    auto& animator = broken.AddComponent<Animator>(rig.rig->GetController());
    // The parts name no hand, which an angry ghost needs as the anchor of its death. The contact
    // is then dropped with an error before a sound or a death is raised.
    broken.AddComponent<EnemyClassic>({.enemyName = EnemysNames::AngryGhost,
                                       .parentTransform = *broken.Parent(),
                                       .skin = broken,
                                       .skeletonAnimator = skeleton,
                                       .catDeathAnimation = animator});
    Turn(15);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Level/Ghost/Body is an angry ghost without a hand")));
    EXPECT_THAT(heard.Take(), IsEmpty());
    // SetCatLive is deliberately not called again: the saw can kill only if the broken ghost has
    // left the cat alive.
    PlaceEnemy(EnemysNames::Saw, "saw", 10);
    Turn(15);
    EXPECT_THAT(heard.Take(), ElementsAre("OnDeathSound Saw", "OnDeath Saw by Level/Saw/Body"));
}

TEST_F(CharacterTest, HazardsWithoutScoreKillEvenADeadCatAndMakeNoSound) {
    // An object with the enemy tag but no EnemyClassic counts as a wooden stake, and the hazard
    // tag as a wood stick. The stick meets a cat that the stake has just killed and still raises a
    // death, unlike a second scoring enemy. Both are anchored at the cat.
    Place("Stake", Tags::Enemy, 10);
    Place("Stick", Tags::Hazard, 20);
    Turn(25);
    EXPECT_THAT(heard.Take(), ElementsAre("OnDeath WoodenStake by Head/Cat", "OnDeath WoodStick by Head/Cat"));

    character.SetCatLive();
    Place("Stake", Tags::Enemy, 10);
    Turn(15);
    EXPECT_THAT(heard.Take(), ElementsAre("OnDeath WoodenStake by Head/Cat"));
}

TEST_F(CharacterTest, EnemyCardTriggerNamesItsKindOnceWhetherOrNotAnyoneListens) {
    for (const char* tag : {Tags::EnemyInfo, Tags::TutorialEnemyInfo}) {
        // Low and wide: the cat jumps out of it and lands in it again.
        SceneObject& trigger = Place("Info", tag, 20, ColliderKind::Trigger, {2, 0.3f});
        trigger.AddComponent<EnemyInfoHelper>(EnemysNames::Trap);
        Turn(20);
        body.SetVerticalVelocity(13);
        RunSeconds(0.8);
        trigger.Parent()->Destroy();
    }
    // For each tag, the first entry names the kind, and the second entry, on the way down, gives
    // None. That comes before "OnEndJump" because the cat reaches the trigger before the ground.
    EXPECT_THAT(heard.Take(), ElementsAre("OnEnemyInfoTrigger Trap", "OnEnemyInfoTrigger None", "OnEndJump",
                                          "OnTutorEnemyInfoTrigger Trap", "OnTutorEnemyInfoTrigger None", "OnEndJump"));

    // This is a single assignable callback, not an event with a list of subscribers, so it can be
    // empty. The contact has to pass quietly in that case.
    character.OnEnemyInfoTrigger = nullptr;
    Place("Info", Tags::EnemyInfo, 10).AddComponent<EnemyInfoHelper>(EnemysNames::Saw);
    Turn(15);
    EXPECT_THAT(heard.Take(), IsEmpty());
}

TEST_F(CharacterTest, TutorialTriggerRaisesItsTypeAndIsGoneAfterTheFrame) {
    SceneObject& trigger = Place("Tutorial", Tags::TutorialPart, 10);
    trigger.AddComponent<TutorialPartComponent>(TutorialPartTypes::PalkaText);
    // A handle turns false once its object is destroyed, whereas the reference would dangle and
    // could not be asked.
    const Handle<SceneObject> left = trigger;
    Turn(15);
    EXPECT_THAT(heard.Take(), ElementsAre("OnOpenTutorialPartInfo 7"));
    EXPECT_FALSE(left);
}

TEST_F(CharacterTest, MenuAndRewardIconsVanishOnTouchWhileNoteAndShopStay) {
    const IconNames icons[] = {IconNames::Menu, IconNames::Note, IconNames::Shop, IconNames::Reward};
    std::vector<Handle<SceneObject>> placed;
    for (int i = 0; i < 4; ++i) {
        SceneObject& icon = Place(fmt::format("Icon{}", i), Tags::Icon, 10 + 10.0f * i);
        // The component sits on a child, not on the tagged object, so the contact has to search
        // below the object it touched. The handles watch the tagged object itself.
        icon.CreateChild("Picture").AddComponent<OpenIconComponent>(icons[i]);
        placed.emplace_back(icon);
    }
    Turn(45);
    EXPECT_THAT(heard.Take(), ElementsAre("OnOpenIcon 0", "OnOpenIcon 1", "OnOpenIcon 2", "OnOpenIcon 3"));
    EXPECT_FALSE(placed[0]);
    EXPECT_TRUE(placed[1]);
    EXPECT_TRUE(placed[2]);
    EXPECT_FALSE(placed[3]);
}

TEST_F(CharacterTest, BushOpensItsMouthAndTrampolineThrows) {
    SceneObject& bush = Place("Bush", Tags::Bush, 10);
    const SkeletonData bushRig = SkeletonData::Get("bush");
    bush.AddComponent<SkeletonRenderer>(bushRig);
    auto& bushAnimator = bush.AddComponent<Animator>(bushRig.rig->GetController());
    bush.AddComponent<KustComponent>({.parent = *bush.Parent(), .mouthPosition = bush, .animator = bushAnimator});

    SceneObject& trampoline = Place("Trampoline", Tags::Trampoline, 30);
    const SkeletonData trampolineRig = SkeletonData::Get("trampoline");
    trampoline.AddComponent<SkeletonRenderer>(trampolineRig);
    auto& trampolineAnimator = trampoline.AddComponent<Animator>(trampolineRig.rig->GetController());
    trampoline.AddComponent<Batut>(trampolineAnimator);

    // Stops between the bush at 10 and the trampoline at 30, so the bush is judged alone: it plays
    // its animation and raises no event. The next turn brings the trampoline to the cat.
    Turn(15);
    EXPECT_EQ(bushAnimator.StateName(), "Eat");
    EXPECT_THAT(heard.Take(), IsEmpty());
    Turn(15);
    EXPECT_EQ(trampolineAnimator.StateName(), "Jump");
    EXPECT_THAT(heard.Take(), ElementsAre("OnBatut"));
}

TEST_F(CharacterTest, HelperVanishesAndATagWithoutItsComponentIsAnErrorOfThatContactOnly) {
    const Handle<SceneObject> helper = Place("Helper", Tags::Helper, 10);
    // Has the trampoline's tag but no Batut component. The thin ice placed after it shows that
    // later contacts are still handled.
    Place("Broken", Tags::Trampoline, 20);
    Place("After", Tags::ThinIce, 30);
    Turn(35);
    EXPECT_FALSE(helper);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Level/Broken/Body is tagged \"Batut\" but has no trampoline")));
    EXPECT_THAT(heard.Take(), ElementsAre("OnDobriy"));
}

TEST_F(CharacterTest, EnemySoundIsHeardInEveryStepInsideUntilTheCatDies) {
    SceneObject& sound = Place("Saw", "Untagged", 5, ColliderKind::Trigger, {2, 1});
    // The tag of the zone means nothing to the character; the component on the child makes it a
    // sound zone.
    sound.CreateChild("Marker").AddComponent<EnemySoundComponent>(EnemysNames::Saw);
    character.SetCatLive();
    Turn(4);
    const int early = heard.enemySounds;
    RunFrames(10);
    // Two physics steps a frame, and the level stands.
    EXPECT_EQ(heard.enemySounds - early, 20);

    PlaceEnemy(EnemysNames::Trap, "trap", 1);
    // The zone's centre was 1 ahead of the cat during the first count and is 1 behind it now. The
    // cat is thus still inside, and the count stops because of the death, not because the zone was
    // left.
    Turn(2);
    const int atDeath = heard.enemySounds;
    RunFrames(10);
    EXPECT_EQ(heard.enemySounds, atDeath);
}

}  // namespace
}  // namespace Purrbit::Testing
