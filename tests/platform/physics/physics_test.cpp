/*
 * Lets a runner with a rigid body stand, jump and fall on top of a turning wheel and compares its
 * height and the contacts it hears with exact expectations. Objects placed on the rim are carried
 * past the runner by the wheel's rotation. Recorders collect contact names in order, and a test
 * takes the list to check it and start afresh. Most tests advance by regular frames; two choose
 * frame lengths to see that uneven or stalled frames change nothing.
 */
#include "platform/physics/contact_listener.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace Platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float Gravity = 39;
constexpr float JumpSpeed = 13;
constexpr float Ground = 3.7f;
constexpr float Close = 0.002f;

struct Recorder : Component, IContactListener {
    std::vector<std::string> begun;
    int stays = 0;
    std::function<void(Collider&)> react = [](Collider&) {};

    void OnCollisionEnter(Collider& other) override { Note("hit ", other); }
    void OnTriggerEnter(Collider& other) override { Note("enter ", other); }
    void OnTriggerStay(Collider&) override { ++stays; }

    void Note(const std::string& what, Collider& other) {
        begun.push_back(what + other.Object().Name());
        // Called after the contact is noted, so a reaction sees its own contact already counted in
        // begun.
        react(other);
    }

    // Empties the names but leaves stays running.
    std::vector<std::string> Take() { return std::exchange(begun, {}); }
};

/// A runner who stands on top of a turning wheel.
class PhysicsTest : public Testing::EngineTest {
protected:
    PhysicsTest() {
        wheel.AddComponent<Collider>(ColliderShape::Circle(Ground));
        runner.SetLocalPosition(0, Ground);
        RunFrames(2);
        // The first landing is taken here, so tests start at rest with an empty list.
        EXPECT_THAT(heard.Take(), ElementsAre("hit Wheel"));
    }

    /// An object that stands on the wheel, that many degrees before the runner.
    SceneObject& Place(const std::string& name, float degrees, Vector2 size, ColliderKind kind) {
        SceneObject& object = wheel.CreateChild(name);
        // Set in world terms, so the place does not depend on how far the wheel has turned.
        // Negative is clockwise, and a positive speed brings the object to the top after degrees /
        // speed seconds: 30 / 250 = 0.12.
        object.SetRotation(-degrees);
        // The box is raised by half its height so that its base touches the rim.
        object.AddComponent<Collider>(ColliderShape::Box(size, {0, Ground + size.y / 2}), kind);
        return object;
    }

    void RunFrameOf(double seconds) {
        Clock().Advance(FromSeconds(seconds));
        GetEngine().Update();
    }

    float Height() const { return runner.Position().y - Ground; }

    float speed = 0;
    SceneObject& wheel = SceneObject::Create("Wheel");
    SceneObject& runner = SceneObject::Create("Runner");
    RigidBody& body = runner.AddComponent<RigidBody>(Gravity);
    Collider& feet = runner.CreateChild("Feet").AddComponent<Collider>(ColliderShape::Circle(0.3f, {0, 0.3f}));
    Recorder& heard = runner.AddComponent<Recorder>();
    // Declared last, so it is disconnected before the members its callback uses are gone.
    Connection turning = GetEngine().On(
        FramePhase::Update, [this] { wheel.SetLocalRotation(wheel.LocalRotation() + speed * Time::Delta()); });
};

TEST_F(PhysicsTest, RestsExactlyOnTurningGroundWhateverItsShape) {
    speed = 250;
    for (int shape = 0; shape < 2; ++shape) {
        const Vector3 rest = runner.Position();
        for (int frame = 0; frame < 200; ++frame) {
            RunFrames();
            ASSERT_EQ(body.VerticalVelocity(), 0);
            // Compared exactly on purpose: even a tiny jitter would show as a trembling picture.
            ASSERT_EQ(runner.Position(), rest);
        }
        EXPECT_THAT(heard.Take(), IsEmpty());
        EXPECT_NEAR(Height(), 0, Close);

        // The second round repeats the checks with a box for feet. The contacts caused by the swap
        // are thrown away below.
        feet.SetEnabled(false);
        runner.AddComponent<Collider>(ColliderShape::Box({0.6f, 0.8f}, {0, 0.4f}));
        RunFrames(2);
        heard.Take();
    }
}

TEST_F(PhysicsTest, JumpFollowsItsParabolaThroughUnevenFramesAndLandsOnce) {
    // The frames so far were whole steps, so the body is shown one step late.
    double time = -1.0 / 120;
    heard.react = [&](Collider&) { EXPECT_EQ(body.VerticalVelocity(), 0); };
    body.SetVerticalVelocity(JumpSpeed);
    // The jump lasts 2 * 13 / 39 = 0.667 s. The longest frame is 0.031 s, so the last check comes
    // before 0.651 s, while the runner is still in the air.
    for (int frame = 0; time < 0.62; ++frame) {
        const double length = std::array{0.0161, 0.0174, 0.004, 0.0166, 0.031}[frame % 5];
        RunFrameOf(length);
        time += length;
        ASSERT_NEAR(Height(), JumpSpeed * time - Gravity * time * time / 2, Close) << time;
    }
    RunFrames(30);
    EXPECT_THAT(heard.Take(), ElementsAre("hit Wheel"));
}

TEST_F(PhysicsTest, ThinFastObjectsMeetBodyAndZoneOnceEvenAfterAStall) {
    SceneObject& mirror = SceneObject::Create("Mirror");
    SceneObject& line = mirror.CreateChild("Line");
    line.SetLocalRotation(40);
    // Reaches from 3 to 5 units from the centre, across the path of the stakes. A scale of -1 on
    // its parent moves it to the other side for the opposite turn.
    line.AddComponent<Collider>(ColliderShape::Box({0.02f, 2}, {0, 4}), ColliderKind::Zone);

    for (const float direction : {1.0f, -1.0f}) {
        for (int start = 30; start < 60; start += 3) {
            mirror.SetLocalScale({direction, 1, 1});
            speed = 250 * direction;
            SceneObject& stake =
                Place("Stake", static_cast<float>(start) * direction, {0.02f, 0.6f}, ColliderKind::Trigger);
            Recorder& stakeHeard = stake.AddComponent<Recorder>();
            for (int frame = 0; frame < 10; ++frame) RunFrameOf(frame % 2 == 1 ? 0.1 : 0.01);

            EXPECT_THAT(stakeHeard.Take(), ElementsAre("enter Feet", "enter Line")) << start * direction;
            EXPECT_THAT(heard.Take(), ElementsAre("enter Stake"));
            stake.Destroy();
            RunFrames();
        }
    }
}

TEST_F(PhysicsTest, TeleportsMeetNothingOnTheWay) {
    Place("Stake", 30, {0.2f, 1}, ColliderKind::Trigger);
    SceneObject& hoop = SceneObject::Create("Hoop");
    hoop.AddComponent<Collider>(ColliderShape::Circle(0.2f, {0, 6}), ColliderKind::Trigger);
    RunFrames();
    // Carries the stake from 30 degrees before the runner to 30 degrees past in one assignment,
    // which counts as a move and not as a sweep.
    wheel.SetLocalRotation(60);
    RunFrames(2);
    // The hoop hangs 6 - 3.7 = 2.3 above the rim, between the old place and the new. Only the fall
    // that follows, about 0.51 s long, may enter it.
    runner.SetLocalPosition(0, Ground + 5);
    RunFrames();
    EXPECT_NEAR(Height(), 5, Close);
    EXPECT_THAT(heard.Take(), IsEmpty());

    RunFrames(60);
    EXPECT_THAT(heard.Take(), ElementsAre("enter Hoop", "hit Wheel"));
}

TEST_F(PhysicsTest, StoppedTimeOrSimulationHoldsTheBodyAndItsContacts) {
    // Taller than the jump's peak of 13 * 13 / (2 * 39) = 2.17, so the runner does not leave it by
    // moving.
    Place("Mist", 0, {1, 9}, ColliderKind::Trigger);
    body.SetVerticalVelocity(JumpSpeed);
    RunFrames(5);
    EXPECT_THAT(heard.Take(), ElementsAre("enter Mist"));
    // Five frames make ten steps here: the first enters, the other nine stay.
    EXPECT_EQ(heard.stays, 9);
    const float height = Height();

    Time::SetScale(0);
    RunFrames(5);
    Time::SetScale(1);
    body.SetSimulated(false);
    RunFrames(5);
    EXPECT_EQ(Height(), height);
    EXPECT_EQ(heard.stays, 9);

    body.SetSimulated(true);
    RunFrames();
    EXPECT_GT(Height(), height);
    // Switching the simulation off ended the contact, so it begins anew although the runner never
    // left the mist. The stopped time before that caused no such entry.
    EXPECT_THAT(heard.Take(), ElementsAre("enter Mist"));
}

TEST_F(PhysicsTest, BouncesOffASolidFromItsCallbackAndIsHeldBackByACeiling) {
    Place("Cushion", 0, {1, 0.5f}, ColliderKind::Solid);
    // The underside is 2 above the rim. With feet 0.6 tall the runner is stopped at 1.4, short of
    // the 2.67 a free jump from the cushion would reach.
    SceneObject::Create("Roof").AddComponent<Collider>(ColliderShape::Box({2, 1}, {0, Ground + 2.5f}));
    runner.SetLocalPosition(0, Ground + 1);
    heard.react = [&](Collider&) {
        // Only the first contact bounces; the third, on the cushion again, lets the runner come to
        // rest.
        if (heard.begun.size() == 1) body.SetVerticalVelocity(JumpSpeed);
    };
    RunFrames(90);
    EXPECT_THAT(heard.Take(), ElementsAre("hit Cushion", "hit Roof", "hit Cushion"));
    EXPECT_NEAR(Height(), 0.5f, Close);
}

TEST_F(PhysicsTest, CallbacksMayDisableDestroyCreateAndThrow) {
    Recorder& first = Place("First", 0, {1, 1}, ColliderKind::Trigger).AddComponent<Recorder>();
    SceneObject& second = Place("Second", 0, {1, 1}, ColliderKind::Trigger);
    Place("Nothing", 0, {1, 1}, ColliderKind::Trigger).SetLocalScale(0);
    // Second is met in the same step but destroyed before its turn, so it must not be reported.
    // First still hears of the feet although it was disabled, and the exception ends up as one
    // logged error.
    heard.react = [&](Collider& other) {
        if (other.Object().Name() != "First") return;
        other.SetEnabled(false);
        second.SetActive(false);
        second.Destroy();
        Place("Third", 0, {1, 1}, ColliderKind::Trigger);
        throw StateError("listener");
    };
    RunFrames(3);
    EXPECT_THAT(heard.Take(), ElementsAre("enter First", "enter Third"));
    EXPECT_THAT(first.Take(), ElementsAre("enter Feet"));
    EXPECT_EQ(TakeErrors().size(), 1U);

    // The runner takes its components along, so heard, body and feet must not be used from here
    // on. The frames check that the wheel and the remaining triggers go on without it.
    runner.Destroy();
    RunFrames(3);
}

}  // namespace
}  // namespace Platform
