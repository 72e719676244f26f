/*
 * Follows pickups from the touch of the cat to the fish counter: a touched one leaves the level,
 * flies to the point it was given and is destroyed there. Fish and notes set to their closed state
 * ignore the cat and are drawn faded or hidden. Reward fish are covered last; they are started by
 * a call and not by a touch. Which clock a flight uses matters: level fish and crossing reward
 * fish stop with game time, while notes fly on in real time.
 */
#include "game/play/pickups/fish_mover_component.h"
#include "game/play/pickups/fish_reward.h"
#include "game/play/pickups/fish_reward_move.h"
#include "game/play/pickups/history_part_moving.h"
#include "game/play/pickups/openable_pickup.h"
#include "platform/render/sprite_renderer.h"
#include "tests/game/play/cat_scene.h"
#include "tests/support/content_errors.h"

namespace Purrbit::Testing {
namespace {

/// Where the fish counter is, in the world.
constexpr Vector3 Counter{4, 9, 0};

Sprite Named(const char* name) {
    Sprite sprite;
    sprite.name = name;
    return sprite;
}

class PickupFlightsTest : public CatScene {
protected:
    /// A fish of an arc, which is the root of its own flight.
    FishMoverComponent& PlaceFish(float degrees) {
        SceneObject& fish = Place("Fish", "Untagged", degrees);
        auto& mover = fish.AddComponent<FishMoverComponent>(fish);
        mover.SetPoint(Counter);
        mover.FishEndPosition = [this] { ++arrived; };
        return mover;
    }

    /// What the game control does to a level's objects when the level ends.
    void ClearLevel() {
        // Destroys the level's children alone. A fish in flight has no parent any more and
        // outlives them.
        for (SceneObject* child : level.Children()) child->Destroy();
    }

    int arrived = 0;
};

TEST_F(PickupFlightsTest, LevelFishTouchedTwiceFliesOnceAndIsPaidOnArrivalEvenAfterItsLevel) {
    SceneObject& fish = PlaceFish(5).Object();
    // Something else of the cat's touches it in the same step.
    SceneObject& paw = Tagged(level.CreateChild("Paw"), Tags::Player);
    // A place at 5 degrees is a rotation of -5, so this puts the paw's collider on the fish, and
    // cat and paw touch it in one step.
    paw.SetRotation(-5);
    paw.AddComponent<Collider>(ColliderShape::Circle(0.1f, {0, GroundRadius + 0.5f}), ColliderKind::Zone);
    RunFrames(2);
    ASSERT_EQ(fish.Parent(), nullptr);
    const Handle<SceneObject> flying = fish;
    const Vector3 start = fish.Position();

    ClearLevel();
    RunSeconds(0.25);
    EXPECT_EQ(arrived, 0);
    EXPECT_TRUE(flying);
    // Half way, it is to the left of the straight line, and turned.
    EXPECT_LT(fish.Position().x, (start.x + Counter.x) / 2);
    EXPECT_GT(fish.Rotation(), 40);

    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(arrived, 0);
    Time::SetScale(1);
    // The flight has 0.25 s behind it, since the paused second does not count. Another 0.3 s make
    // 0.55, enough to arrive.
    RunSeconds(0.3);
    EXPECT_EQ(arrived, 1);
    RunFrames();
    EXPECT_FALSE(flying);
}

TEST_F(PickupFlightsTest, NoteIsReportedAtTheTouchAndFliesWhileTheGameStands) {
    std::vector<std::string> found;
    const auto placeNote = [&](const char* id, float degrees) -> HistoryPartMoving& {
        SceneObject& object = Place(id, "Untagged", degrees);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        auto& note = object.AddComponent<HistoryPartMoving>(
            {.parent = object, .collider = *object.GetComponent<Collider>(), .sprite = sprite});
        note.SetId(id);
        note.SetPoint(Counter);
        note.TakePartHistory.Subscribe(&note, [&found, &note](const std::string& noteId) {
            found.push_back(noteId);
            // The report comes at the touch, before the note leaves its parent for the flight.
            EXPECT_NE(note.Object().Parent(), nullptr);
        });
        return note;
    };
    HistoryPartMoving& known = placeNote("Known", 10);
    known.SetCloseState();
    const Handle<SceneObject> fresh = placeNote("Fresh", 30).Object();

    Turn(15);
    // The turn of 15 has carried the known note at 10 past the cat, yet nothing is reported. The
    // fresh one at 30 is still 15 degrees away and comes within reach once the total is 25.
    EXPECT_THAT(found, IsEmpty());
    EXPECT_FALSE(known.Object().GetComponent<SpriteRenderer>()->IsEnabled());
    Turn(10);
    EXPECT_THAT(found, ElementsAre("Fresh"));
    Time::SetScale(0);
    RunSeconds(0.3);
    EXPECT_TRUE(fresh);
    RunSeconds(0.3);
    EXPECT_FALSE(fresh);
    EXPECT_TRUE(known.IsAlive());
}

TEST_F(PickupFlightsTest, UnopenedPickupIgnoresTheCatAndLeavesInTheRemovalZone) {
    SceneObject& closed = Place("Closed", "Untagged", 10);
    auto& closedSprite = closed.AddComponent<SpriteRenderer>(Named("fish_open"));
    auto& closedFish = closed.AddComponent<FishMoving>(
        OpenablePickup::Route{.parent = closed, .point = Counter, .speed = 2}, closedSprite, Named("fish_closed"));
    closedFish.SetCloseState();
    EXPECT_EQ(closedSprite.GetSprite().name, "fish_closed");
    EXPECT_EQ(closedSprite.GetColor(), Color::White().WithAlpha(0.5f));
    closedFish.SetCloseStateZero();
    EXPECT_EQ(closedSprite.GetColor(), Color::White().WithAlpha(0));
    EXPECT_EQ(closedFish.fishNames, EnemysNames::Fish);

    SceneObject& open = Place("Open", "Untagged", 30);
    auto& openFish = open.AddComponent<FishMoving>(OpenablePickup::Route{.parent = open, .point = Counter, .speed = 4},
                                                   open.AddComponent<SpriteRenderer>(), Named("fish_closed"));
    openFish.SetId("gift_3");
    std::vector<std::string> heard;
    const Connection taken = openFish.OnFish.Subscribe([&](const std::string& id) { heard.push_back("OnFish " + id); });
    const Connection landed = openFish.FishMoveEnd.Subscribe([&] { heard.push_back("FishMoveEnd"); });
    const Handle<SceneObject> leaving = closed;
    const Handle<SceneObject> flying = open;

    Turn(15);
    EXPECT_TRUE(leaving);
    EXPECT_THAT(heard, IsEmpty());
    Turn(10);
    EXPECT_THAT(heard, ElementsAre("OnFish gift_3"));
    EXPECT_EQ(open.Parent(), nullptr);
    RunSeconds(0.26);
    EXPECT_THAT(heard, ElementsAre("OnFish gift_3", "FishMoveEnd"));
    EXPECT_FALSE(flying);

    // The closed fish started at 10, and the planet has turned by 25 so far. This turn leaves it
    // 40 degrees past the cat and still present; the next one takes it to 55, where it is removed.
    Turn(25);
    EXPECT_TRUE(leaving);
    Turn(15);
    EXPECT_FALSE(leaving);
}

TEST_F(PickupFlightsTest, CandyLooksAreDrawnFromTheFirstThreeOfEachList) {
    SceneObject& candy = Place("Candy", "Untagged", 90);
    auto& sprite = candy.AddComponent<SpriteRenderer>();
    auto& looks = candy.AddComponent<CandySkinChange>({
        .spriteRenderer = sprite,
        .sprites = {Named("open_0"), Named("open_1"), Named("open_2"), Named("open_never")},
        .dark = {Named("dark_0"), Named("dark_1"), Named("dark_2"), Named("dark_never")},
    });
    auto& move =
        candy.AddComponent<CandyMove>(OpenablePickup::Route{.parent = candy, .point = Counter, .speed = 2}, looks);
    // Each look takes one draw: 2 picks open_2 at SetId, and 0 picks dark_0 at SetCloseState.
    Dice().QueueInts({2, 0});
    move.SetId("candy_1");
    EXPECT_EQ(sprite.GetSprite().name, "open_2");
    EXPECT_EQ(sprite.GetColor(), Color::White());
    move.SetCloseState();
    EXPECT_EQ(sprite.GetSprite().name, "dark_0");
    EXPECT_EQ(sprite.GetColor(), Color::White().WithAlpha(0.5f));
    for (int draw = 0; draw < 30; ++draw) {
        // The flag alternates, so both looks are drawn 15 times. A fourth sprite in a list is
        // accepted but must not turn up.
        looks.SetSkin(draw % 2 == 0);
        EXPECT_THAT(sprite.GetSprite().name, Not(EndsWith("never")));
    }

    // A draw can be as high as 2, which would run past the end of a list of two sprites, so the
    // component refuses such a list when it is added.
    EXPECT_THAT(
        [&] {
            candy.AddComponent<CandySkinChange>({.spriteRenderer = sprite,
                                                 .sprites = {Named("a"), Named("b")},
                                                 .dark = {Named("c"), Named("d"), Named("e")}});
        },
        FailsNaming("3 sprites of each look, and has 2"));
}

TEST_F(PickupFlightsTest, RewardFishJumpsToItsSideAndLands) {
    // The right side mirrors the left: its index 0 ends at -210, the opposite of the left's index
    // 2. Indexes 5 and 7 lie outside the three places and end at 145 and -145, at a height of 4.
    const struct {
        bool left;
        int index;
        float height;
        float degrees;
    } cases[] = {
        {true, 0, 4, 145}, {false, 0, 4, -210}, {true, 1, 4.5f, 180}, {false, 1, 4.5f, -180},
        {true, 2, 4, 210}, {false, 2, 4, -145}, {true, 5, 4, 145},    {false, 7, 4, -145},
    };
    for (const auto& test : cases) {
        SceneObject& reward = SceneObject::Create("Reward");
        SceneObject& fish = reward.CreateChild("Fish");
        // Turning the reward swings its child fish round the centre, while the fish itself moves
        // from a height of 3.5 to its final one.
        auto& jump = reward.AddComponent<FishReward>(fish);
        int landed = 0;
        const Connection touch = jump.TouchReward.Subscribe([&] {
            ++landed;
            EXPECT_EQ(fish.LocalPosition(), Vector3(0, test.height, 0));
            EXPECT_EQ(reward.LocalRotation(), test.degrees);
        });
        const Handle<SceneObject> alive = reward;
        jump.FishMove(test.left, test.index);
        EXPECT_EQ(fish.LocalScale(), test.left ? Vector3(1) : Vector3(-1, 1, 1));
        EXPECT_EQ(fish.LocalPosition(), Vector3(0, 3.5f, 0));
        RunSeconds(0.5);
        // Half the angle after half a second means an even turn over one second, so the fish has
        // landed by 1.02 s.
        EXPECT_NEAR(reward.LocalRotation(), test.degrees / 2, 1);
        RunSeconds(0.52);
        EXPECT_EQ(landed, 1) << test.left << test.index;
        EXPECT_FALSE(alive);
    }
}

TEST_F(PickupFlightsTest, RewardFishCrossesThreeTimesOrOnceAndStopsWithTheGame) {
    const auto spawn = [] {
        SceneObject& fish = SceneObject::Create("RewardFish");
        return std::pair<FishRewardMove&, Handle<SceneObject>>(
            fish.AddComponent<FishRewardMove>({.speed = 2, .point = Counter, .fishScaleCurve = {{0, 0.5f}, {1, 1.5f}}}),
            fish);
    };
    const Vector3 from{-3, -2, 0};
    const auto [circling, circlingAlive] = spawn();
    SceneObject& bag = SceneObject::Create("Bag");
    bag.SetPosition(from);
    const auto [once, onceAlive] = spawn();
    // The leads: -5 heads to the right of the counter first.
    Dice().QueueInts({-5, 4, 0, 2});
    circling.StartMove(from);
    once.StartMoveNotCircle(bag);

    int passes = 1;
    float previousX = from.x;
    // Fifteen frames make half a pass, so three passes take 90 frames and the limit of 100 leaves
    // a little room. At frame 14 the expected x is (-3 + 6.5) / 2 = 1.75.
    for (int frame = 0; frame < 100 && circlingAlive; ++frame) {
        RunFrames();
        // The fish may have been destroyed in the frame just run, and the reference must not be
        // used after that.
        if (!circlingAlive) break;
        const Vector3 at = circling.Object().Position();
        // A new pass begins with a jump back from the counter at x 4 to the start at -3. That is 7
        // to the left in one frame, far more than a step of flight, so a limit of 3 tells the two
        // apart.
        if (at.x < previousX - 3) ++passes;
        previousX = at.x;
        // Half way through the first pass, with a lead of -5: between the start and a point 5 right of the counter.
        if (frame == 14) EXPECT_NEAR(at.x, (from.x + (Counter.x + 5 + Counter.x) / 2) / 2, 0.01f);
        const float scale = circling.Object().LocalScale().x;
        EXPECT_GE(scale, 0.5f);
        EXPECT_LE(scale, 1.5f);
        // By frame 35 the fish that crosses once is gone, while the circling one is in its second
        // pass.
        if (frame == 35) EXPECT_FALSE(onceAlive);
    }
    EXPECT_EQ(passes, 3);
    EXPECT_FALSE(circlingAlive);

    const auto [stopped, stoppedAlive] = spawn();
    stopped.StartMove(from);
    Time::SetScale(0);
    RunSeconds(3);
    EXPECT_TRUE(stoppedAlive);
    EXPECT_EQ(stopped.Object().Position(), from);
}

}  // namespace
}  // namespace Purrbit::Testing
