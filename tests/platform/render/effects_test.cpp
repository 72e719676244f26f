/*
 * Runs trails and particle systems over simulated time and checks where they show, how many
 * particles live and when they end. The Trail fixture sets up one trail that its tests move with
 * Slide, while the Particles tests build their systems from settings through Add.
 */
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/runtime/time.h"
#include "tests/platform/render/world_test.h"

namespace Platform::Testing {
namespace {

class Trail : public WorldTest {
protected:
    Trail() {
        trail.SetDuration(1);
        // Red up to 0.4 of the way from the head and blue from 0.5 on, with a short blend between.
        // The constant width 1 times 2 reaches one unit to either side.
        trail.SetColorGradient({{0.4f, Red}, {0.5f, Blue}});
        trail.SetWidthCurve({{0, 1}});
        trail.SetWidthMultiplier(2);
    }

    /// Eight world units in 48 frames.
    void Slide(SceneObject& object, float direction) {
        for (int frame = 0; frame <= 48; ++frame) {
            object.SetLocalPosition(direction * static_cast<float>(frame) / 6, 0);
            RunFrames();
        }
    }

    TrailRenderer& trail = SceneObject::Create("Cat").AddComponent<TrailRenderer>();
};

TEST_F(Trail, RunsFromHeadToTailAndDiesAway) {
    Slide(trail.Object(), 1);
    const Image shot = Shot();
    EXPECT_THAT(Seen(shot, 7, 0.8f), IsColor(Red));
    EXPECT_THAT(Seen(shot, 1, -0.8f), IsColor(Blue));
    EXPECT_THAT(Seen(shot, 7, 1.2f), IsColor(Color::Black()));

    // As long as the trail's duration, so even the newest points have expired.
    RunSeconds(1);
    EXPECT_THAT(Seen(7, 0), IsColor(Color::Black()));
}

TEST_F(Trail, StreamsOutOverMovingGroundUntilSwitchedOff) {
    SceneObject& ground = SceneObject::Create("Planet");
    trail.SetGround(ground);
    // The trail's object stands still. Its points must ride on the ground, which carries the
    // oldest ones to x = -8.
    Slide(ground, -1);
    EXPECT_THAT(Seen(-7, 0), IsColor(Blue));

    trail.SetEnabled(false);
    trail.SetEnabled(true);
    EXPECT_THAT(Seen(-7, 0), IsColor(Color::Black()));
}

class Particles : public WorldTest {
protected:
    static ParticleSystem& Add(ParticleSettings settings) {
        settings.sprites = {Square(Color::White())};
        return SceneObject::Create("Particles").AddComponent<ParticleSystem>(std::move(settings));
    }
};

TEST_F(Particles, BurstFliesOnWhereItWasEmittedAndDies) {
    Dice().QueueFloats({0.25f});
    ParticleSystem& puff =
        Add({.burst = 3, .lifetime = 2, .direction = 0, .speed = 5, .gravity = 6, .startColors = {{0, Red}}});
    // Playing before the move fixes where the burst starts. After one second it is at x = 5 * 1
    // and y = -6 * 1 / 2 = -3, whatever the object does.
    puff.Play();
    puff.Object().SetLocalPosition(-9, 9);
    RunSeconds(1);
    EXPECT_THAT(Seen(5, -3), IsColor(Red));
    EXPECT_EQ(puff.ParticleCount(), 3);

    RunSeconds(1);
    EXPECT_FALSE(puff.IsPlaying());
    EXPECT_EQ(Random::Value(), 0.25f) << "The particles drew from the game's source.";
}

TEST_F(Particles, OnlyUnscaledOnesGoOnWhileTimeStands) {
    ParticleSystem& scaled = Add({.rate = 10, .loop = true, .playOnEnable = true, .lifetime = 9});
    ParticleSystem& unscaled = Add({.rate = 10, .playOnEnable = true, .lifetime = 9, .unscaledTime = true});
    Time::SetScale(0);
    RunSeconds(3);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    // Three seconds at rate 10 would give 30, but without `loop` the emission stops after about
    // 10. The lifetime of 9 keeps them all alive for the count.
    EXPECT_NEAR(unscaled.ParticleCount(), 10, 1);
}

TEST_F(Particles, PlayOnInactiveObjectWaitsForIt) {
    ParticleSystem& snow = Add({.rate = 100, .loop = true, .prewarm = true, .maxParticles = 20});
    snow.Object().SetActive(false);
    snow.Play();
    snow.Object().SetActive(true);
    // No frame has run since activation, so prewarming alone must fill the system to its maximum.
    EXPECT_EQ(snow.ParticleCount(), 20);

    snow.Object().SetActive(false);
    snow.Object().SetActive(true);
    // The earlier Play was used up by the first activation, and `playOnEnable` is not set.
    EXPECT_FALSE(snow.IsPlaying());
}

}  // namespace
}  // namespace Platform::Testing
