// The templates of the Dark, Winter and Desert planets and of the pick-ups: each builds with the tag and the behaviour
// by which the cat and the run know it, is removed or scores, is heard only where the run's audio has a sound for it,
// and can be named by the enemy cards.
#include <functional>
#include <set>

#include "framework/core/enums/enums.h"
#include "game/play/audio/enemy_sound_rules.h"
#include "game/play/audio/sounds_definition.h"
#include "game/play/definitions/enemy_info_definitions.h"
#include "game/play/objects/action_anim.h"
#include "game/play/objects/batut.h"
#include "game/play/objects/death_component.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/objects/enemy_info_helper.h"
#include "game/play/objects/enemy_sound_component.h"
#include "game/play/objects/tags.h"
#include "game/play/pickups/fish_mover_component.h"
#include "game/play/pickups/gift_component.h"
#include "game/play/pickups/history_part_moving.h"
#include "game/play/pickups/openable_pickup.h"
#include "game/scenes/objects/geometry.h"
#include "game/scenes/objects/level_templates.h"
#include "platform/animation/skeleton_renderer.h"
#include "platform/physics/collider.h"
#include "platform/scene/template.h"
#include "tests/support/engine_test.h"

namespace Purrbit::Testing {
namespace {

using namespace ::testing;
using namespace Platform::Testing;
using enum EnemysNames;

/// The highest that a jump takes the cat's feet, and the cat's height above them.
constexpr float JumpPeak = 13.0f * 13.0f / (2 * RunGeometry::Gravity);
// Two radii, from the feet to the top of the head. Added to JumpPeak it gives the highest point
// that a jumping cat can touch.
constexpr float CatHeight = 2 * RunGeometry::CatRadius;

// Things are built on an unturned world, so they stand at the top of the planet, where up is
// simply y and heights can be compared as plain coordinates.
class PlanetTemplatesTest : public EngineTest {
protected:
    // The instance belongs to world and stays there until the test ends, so things built one after
    // another stand in the same spot. The checks read each root by itself, so they do not mix.
    SceneObject& Build(std::string_view name) { return Templates::Get(name).Instantiate(&world); }

    /// The world box of a collider, unturned.
    static Rect BoxOf(const Collider& collider) {
        // A shape is given relative to its object, so the position is added to its centre. An
        // object at (0, 10) with a centre of (0, 1) and a size of (2, 2) gives a box from (-1, 10)
        // to (1, 12). Rotation is ignored.
        const Vector3 at = collider.Object().Position();
        const ColliderShape& shape = collider.Shape();
        const Vector2 middle = Vector2(at.x, at.y) + shape.center;
        return {middle - shape.size / 2.0f, middle + shape.size / 2.0f};
    }

    /// The object with that tag in a template, or null.
    static const SceneObject* Tagged(const SceneObject& root, std::string_view tag) {
        // Looks through objects that have a collider and gives the first match, so a tag on an
        // object without one is not found. The pointer refers into the tree that was passed in.
        for (const Collider* collider : root.GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
            if (collider->Object().Tag() == tag) return &collider->Object();
        }
        return nullptr;
    }

    const struct Registered {
        Registered() { RegisterLevelTemplates(); }
    } registered;
    SceneObject& world = SceneObject::Create("Planet");
};

// The kinds are listed by hand, and each one's name is also the name of its template. A new enemy
// has to be added here to be checked.
TEST_F(PlanetTemplatesTest, EveryEnemyScoresUnderItsOwnKindAndKillsWithLessThanItsPicture) {
    for (const EnemysNames kind : {AngryGhost, ZombieHand, Pumpkin, ChristmasStick, Snowball, IceRift, Rocket,
                                   SmallBomb, Obelisk, Tumbleweed, AngryCactus, Mummy, Skorpion}) {
        const std::string name = Enums::ToString(kind);
        SceneObject& root = Build(name);
        // Lets the new object run before its picture is measured below.
        RunFrames();
        auto* enemy = root.GetComponentInChildren<EnemyClassic>();
        ASSERT_NE(enemy, nullptr) << name;
        EXPECT_EQ(enemy->ReturnName(), kind);
        EXPECT_EQ(enemy->Object().Tag(), Tags::Enemy) << name;
        // An enemy must not hold a second means of removal beside the one that comes with its
        // score.
        EXPECT_EQ(root.GetComponentInChildren<DeathComponent>(), nullptr) << name << " is removed by its scoring";

        const Rect killer = BoxOf(*enemy->Object().GetComponent<Collider>());
        const Rect picture = enemy->Object().GetComponentInChildren<SkeletonRenderer>()->Bounds();
        // The killing box has to begin at the ground, within 0.01. One that floats would let the
        // cat pass beneath, and one that is sunk would be lower than it looks.
        EXPECT_NEAR(killer.min.y, RunGeometry::GroundRadius, 0.01f) << name << " stands on the ground";
        // With the check against a third further down, this holds the width within a range: for a
        // picture 3 units wide the box must be wider than 1 and narrower than 3.
        EXPECT_LT(killer.Width(), picture.Width()) << name;
        EXPECT_LT(killer.Height(), picture.Height()) << name;
        // Glows and reaching arms widen a picture well past the body that kills.
        EXPECT_GT(killer.Width(), picture.Width() / 3) << name;
        EXPECT_TRUE(picture.Contains(killer.Center())) << name;
        // JumpPeak is how high the feet rise, so the top of the box has to stay below that height
        // for a cat to clear it.
        EXPECT_LT(killer.max.y, RunGeometry::GroundRadius + JumpPeak) << name << " can be jumped over";
    }
}

TEST_F(PlanetTemplatesTest, TheAngryGhostHoldsTheCatInAHandOfItsOwnAndTheMummysHeadBouncesIt) {
    const auto* ghost = Build("AngryGhost").GetComponentInChildren<EnemyClassic>();
    // Asserted first because the hand is fetched by reference on the next line, and a reference
    // cannot stand for a missing one.
    ASSERT_TRUE(ghost->HasHand());
    SceneObject& hand = ghost->ReturnHandTransform();
    EXPECT_NE(&hand, &ghost->Object());
    EXPECT_NE(hand.GetComponentInChildren<SkeletonRenderer>(), nullptr);
    // Things approach the cat from the side of greater x, so a smaller x is nearer to it.
    EXPECT_LT(hand.Position().x, ghost->Object().Position().x) << "the hand reaches toward the cat";

    const SceneObject& mummy = Build("Mummy");
    const SceneObject* head = Tagged(mummy, Tags::Bouncer);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetComponent<Collider>()->Kind(), ColliderKind::Solid);
    EXPECT_NE(head->GetComponent<ActionAnim>(), nullptr);
    const Rect killer = BoxOf(*mummy.GetComponentInChildren<EnemyClassic>()->Object().GetComponent<Collider>());
    // The lowest point of the head is no lower than the top of the killing box, so the two do not
    // overlap in height and a fall reaches the head first.
    EXPECT_GE(BoxOf(*head->GetComponent<Collider>()).min.y, killer.max.y) << "a cat falling onto it meets the head";
}

// Each row names a template, the tag that the cat looks for, or null where there is none, and a
// test for the behaviour.
TEST_F(PlanetTemplatesTest, WhatHarmsNobodyCarriesTheTagOrBehaviourThatTheCatAnswersAndIsRemovedBehindIt) {
    const struct {
        std::string_view name;
        const char* tag;
        std::function<bool(const SceneObject&)> holds;
    } cases[] = {
        {"KindGhost", nullptr, [](const SceneObject& o) { return o.GetComponent<ActionAnim>() != nullptr; }},
        {"Cactus", nullptr, [](const SceneObject& o) { return o.GetComponent<ActionAnim>() != nullptr; }},
        {"Spiderweb", nullptr, [](const SceneObject& o) { return o.GetComponent<ActionAnim>() != nullptr; }},
        {"Vase", nullptr, [](const SceneObject& o) { return o.GetComponent<ActionAnim>() != nullptr; }},
        {"GiftBag", Tags::GiftBag, [](const SceneObject& o) { return o.GetComponent<GiftComponent>() != nullptr; }},
        {"Trampoline", Tags::Trampoline, [](const SceneObject& o) { return o.GetComponent<Batut>() != nullptr; }},
        {"ThinIce", Tags::ThinIce, [](const SceneObject&) { return true; }},
        {"Pumpkin", Tags::PumpkinScanner, [](const SceneObject& o) { return o.GetComponent<ActionAnim>() != nullptr; }},
        {"HistoryPart", nullptr, [](const SceneObject& o) { return o.GetComponent<HistoryPartMoving>() != nullptr; }},
        {"Candy", nullptr, [](const SceneObject& o) { return o.GetComponent<CandyMove>() != nullptr; }},
        {"TutorialNewFish", nullptr, [](const SceneObject& o) { return o.GetComponent<FishMoving>() != nullptr; }},
    };
    for (const auto& each : cases) {
        const SceneObject& root = Build(each.name);
        const bool scores = root.GetComponentInChildren<EnemyClassic>() != nullptr;
        // Either way of being removed will do, because Pumpkin is in this list for its scanner and
        // may score as well.
        EXPECT_TRUE(scores || root.GetComponentInChildren<DeathComponent>() != nullptr) << each.name;
        bool found = false;
        for (const Collider* collider : root.GetComponentsInChildren<Collider>(Search::IncludeInactive)) {
            const SceneObject& object = collider->Object();
            // Tag and behaviour have to sit on the same object, the one with the collider, since
            // that is what the cat touches. If they were split over two children, found would stay
            // false.
            if (each.tag ? object.Tag() == each.tag && each.holds(object) : each.holds(object)) found = true;
            // A template that scores rightly has an Enemy part, so it is left out of this check.
            if (!scores) EXPECT_NE(object.Tag(), Tags::Enemy) << each.name;
        }
        EXPECT_TRUE(found) << each.name;
    }
    // The cat lands on a gift bag: its collision is what pays.
    EXPECT_EQ(Tagged(Build("GiftBag"), Tags::GiftBag)->GetComponent<Collider>()->Kind(), ColliderKind::Solid);
    // Read from the prototype, so inactive parts have to be included in the search.
    EXPECT_NE(Templates::Get("TakeGiftBag").Prototype().GetComponentInChildren<DeathComponent>(Search::IncludeInactive),
              nullptr);
}

TEST_F(PlanetTemplatesTest, EachPlanetsFishIsTakenWalkingAndItsUpFishOnlyByAJump) {
    const struct {
        std::string_view low, high;
    } cases[] = {{"BonesFish", "BonesFishUp"},
                 {"ColdFish", "ColdFishUp"},
                 {"EgyptFish", "EgyptFishUp"},
                 {"TutorialFish", ""},
                 {"Fish", ""}};
    // Measures from the ground to the lower edge of the fish's collider, the first part that a cat
    // coming from below can touch.
    const auto heightOf = [this](std::string_view name) {
        const SceneObject& root = Build(name);
        const auto* fish = root.GetComponentInChildren<FishMoverComponent>();
        EXPECT_NE(root.GetComponentInChildren<DeathComponent>(), nullptr) << name;
        if (!fish) {
            // ASSERT macros return nothing and so cannot be used in a lambda that returns a float.
            // The failure is recorded by hand, and 0 is returned to let the other rows go on.
            ADD_FAILURE() << name;
            return 0.0f;
        }
        EXPECT_EQ(fish->Object().Tag(), Tags::Fish) << name;
        return BoxOf(*fish->Object().GetComponent<Collider>()).min.y - RunGeometry::GroundRadius;
    };
    for (const auto& each : cases) {
        EXPECT_LT(heightOf(each.low), CatHeight) << each.low;
        // TutorialFish and Fish have no counterpart that hangs higher, so the row ends here.
        if (each.high.empty()) continue;
        const float bottom = heightOf(each.high);
        EXPECT_GT(bottom, CatHeight) << each.high << " is out of a walking cat's reach";
        // Together with the line above, this puts the lower edge between the head of a walking cat
        // and the head of one at the top of its jump.
        EXPECT_LT(bottom, JumpPeak + CatHeight) << each.high << " is within a jump's";
    }
}

// Checks both directions: each sound component found in a template must have a rule, and the kinds
// listed at the end must have been found.
TEST_F(PlanetTemplatesTest, WhatIsHeardHasARuleAndARowAndWhatHasNoRuleIsNeverHeard) {
    const SoundsDefinition near = SoundsDefinition::Load("near");
    std::set<EnemysNames> heard;
    for (const std::string& name : Templates::Names()) {
        for (const auto* sound :
             Templates::Get(name).Prototype().GetComponentsInChildren<EnemySoundComponent>(Search::IncludeInactive)) {
            const EnemysNames kind = sound->ReturnName();
            heard.insert(kind);
            HearingRule rule{};
            // A kind without a rule makes HearingRuleFor throw. The assignment is inside the macro
            // so that the rule can be used afterwards.
            ASSERT_NO_THROW(rule = HearingRuleFor(kind)) << name;
            // A silent kind needs no row, while one that can be heard must name a row that the
            // table has.
            if (rule.hearing != Hearing::Silent) EXPECT_NE(near.Find(rule.row), nullptr) << name;
        }
    }
    for (const EnemysNames kind :
         {AngryGhost, ZombieHand, KindGhost, BonesFish, Snowball, SmallBomb, Trampoline, ThinIce, Obelisk, Tumbleweed,
          Cactus, AngryCactus, Mummy, MummyAction, Spiderweb, Skorpion, Vase}) {
        // Without this, a template that lost its sound component would pass unnoticed, because the
        // loop above checks only the components that it finds.
        EXPECT_TRUE(heard.contains(kind)) << Enums::ToString(kind);
    }
}

TEST_F(PlanetTemplatesTest, EveryCardNamesItsObjectAndATriggerThatAnnouncesItsKindOnce) {
    const EnemyInfoDefinitions cards = EnemyInfoDefinitions::Load();
    ASSERT_FALSE(cards.enemyInfoList.empty());
    for (const EnemyInfoDefinition& card : cards.enemyInfoList) {
        const std::string name = Enums::ToString(card.name);
        ASSERT_TRUE(card.enemyTemplate) << name;
        EXPECT_EQ(card.enemyTemplate.Name(), name);
        const auto* enemy =
            card.enemyTemplate.Prototype().GetComponentInChildren<EnemyClassic>(Search::IncludeInactive);
        // Holds in one direction only: a card that says it is no enemy must name a template that
        // does not score, while nothing is asked of the others here.
        if (!card.isEnemy) EXPECT_EQ(enemy, nullptr) << name << " harms nobody, as its card says";

        ASSERT_TRUE(card.enemyInfo) << name;
        // An instance is made and not the prototype read, because the calls to GetID below change
        // what the helper answers.
        SceneObject& trigger = card.enemyInfo.Instantiate(&world);
        auto* helper = trigger.GetComponentInChildren<EnemyInfoHelper>();
        ASSERT_NE(helper, nullptr) << name;
        EXPECT_EQ(helper->Object().Tag(), Tags::EnemyInfo);
        // The order of these two calls is the test: the first answer is the kind and the second is
        // None, so a trigger touched twice announces its card once. Another GetID call before them
        // would use up the answer.
        EXPECT_EQ(helper->GetID(), card.name);
        EXPECT_EQ(helper->GetID(), None);
        EXPECT_NE(trigger.GetComponentInChildren<DeathComponent>(), nullptr) << name;
    }
}

}  // namespace
}  // namespace Purrbit::Testing
