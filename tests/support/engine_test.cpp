/*
 * Steps a real engine by hand, moving the virtual clock on by one frame before each update. Waits
 * in seconds are turned into whole frames, and log messages pile up in lists that outlive a
 * restart.
 */
#include "tests/support/engine_test.h"

#include <cmath>

namespace Platform::Testing {
namespace {

int FramesIn(double seconds) {
    return static_cast<int>(std::ceil(seconds / ToSeconds(VirtualClock::Frame)));
}

}  // namespace

EngineTest::~EngineTest() {
    // Stopping before the check gives errors from the engine's teardown a chance to count.
    StopEngine();
    EXPECT_THAT(_errors, ::testing::IsEmpty()) << "Errors were logged that the test did not expect.";
}

void EngineTest::StartEngine() {
    StopEngine();
    auto dice = std::make_unique<ScriptedRandom>();
    // The engine owns the source; this pointer holds only while that engine lives.
    _dice = dice.get();
    _engine = std::make_unique<Engine>(_clock, std::move(dice));
    _logTap = _engine->GetLogger().Tap.Subscribe([this](const LogEntry& entry) {
        _lines.push_back(entry.message);
        if (entry.level >= LogLevel::Error) _errors.push_back(entry.message);
    });
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        _clock.Advance(VirtualClock::Frame);
        _engine->Update();
    }
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(FramesIn(seconds));
}

void EngineTest::RunUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first frame.
    for (int framesLeft = FramesIn(limit); !condition(); --framesLeft) {
        if (framesLeft == 0) throw std::runtime_error("The test waited in vain.");
        RunFrames();
    }
}

}  // namespace Platform::Testing
