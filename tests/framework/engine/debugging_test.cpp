/*
 * Checks the debugging aids: call traces, named stopwatches and shapes drawn as lines. Traces and
 * times are compared as log lines, with the clock moved by hand so that durations are exact.
 * Shapes are compared through the list of lines they add to DebugLines.
 */
#include "framework/engine/debugging/debug_3d.h"
#include "framework/engine/debugging/trace_log.h"
#include "platform/render/debug_lines.h"
#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;

using DebuggingTest = Testing::EngineTest;

// A template on purpose: the trace must say Door.Open without the template argument.
template <class T>
struct Door {
    void Open(const std::string& name, int speed, SceneObject* by, const std::vector<T>& keys) {
        QUORVEL_TRACE(name, speed, by, keys);
    }
    void Close() { QUORVEL_TRACE(); }
};

TEST_F(DebuggingTest, TraceNamesTheFunctionAndItsArguments) {
    Door<int> door;
    door.Open("back", 3, &SceneObject::Create("Guest"), {1, 2});
    door.Close();
    EXPECT_THAT(LogLines(),
                ElementsAre("Door.Open( name = 'back', speed = 3, by = Guest, keys = [1, 2] )", "Door.Close()"));
    EXPECT_EQ(TraceLog::Print(std::vector<int>()), "[]");
    // Print takes an optional function applied to each element. It joins elements with a bare
    // comma, whereas the trace above puts a space after it.
    EXPECT_EQ(TraceLog::Print<int>(std::vector{1, 2}, std::negate()), "[-1,-2]");
}

TEST_F(DebuggingTest, AStopwatchAddsUpItsRunningSpans) {
    for (int span = 0; span < 2; ++span) {
        TraceLog::Start("load");
        // Two spans of 20.4 ms make 40.8, logged as 40 because the fraction is cut. The seconds
        // spent paused are not counted.
        Clock().Advance(20'400us);
        TraceLog::Pause("load");
        Clock().Advance(1s);
    }
    TraceLog::Stop("load");
    EXPECT_THAT(LogLines(), ElementsAre("load : 40ms"));
    // The first Stop removed the timer, so its name is now unknown.
    TraceLog::Stop("load");
    EXPECT_THAT(TakeErrors(), ElementsAre("Timer with message 'load' not found"));
}

TEST_F(DebuggingTest, ShapesGoThroughTheGizmoMatrix) {
    DebugLines& debug = Engine::Instance<DebugLines>();
    // Moves everything drawn by 10 along x.
    debug.gizmoMatrix[3].x = 10;
    // Two segments do not make a circle, and the next arc ends before it starts. Neither draws a
    // line.
    Debug3D::DrawCircleXZ({0, 0}, 1, 2, Color::White());
    Debug3D::DrawArcXZ({0, 0}, 1, 90, 0, 4, Color::White());
    EXPECT_TRUE(debug.Lines().empty());

    Debug3D::DrawArcXZ({0, 0}, 1, 0, 90, 4, Color::White());
    // Four points along the arc are joined by three lines.
    EXPECT_EQ(debug.Lines().size(), 3U);
    // Lets the arc's lines expire, so the counts and indices below belong to the cylinder alone.
    RunFrames();
    Debug3D::DrawCylinder({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 2, 5, 4, Color::White());
    ASSERT_EQ(debug.Lines().size(), 12U);
    EXPECT_EQ(debug.Lines()[3].to, Vector3(12, 0, 0));
    EXPECT_EQ(debug.Lines()[8].to, Vector3(12, 5, 0));
}

}  // namespace
}  // namespace Quorvel
