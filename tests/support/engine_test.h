// The fixture of every test that needs an engine: the real one, on a virtual clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/engine.h"
#include "platform/runtime/task.h"
#include "tests/support/scripted_random.h"

namespace Platform::Testing {

/// A test fails if an error or exception is logged that it does not take with `TakeErrors`.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { StartEngine(); }
    ~EngineTest() override;

    Engine& GetEngine() { return *_engine; }
    VirtualClock& Clock() { return _clock; }
    ScriptedRandom& Dice() { return *_dice; }

    /// Destroys the engine, if there is one, and makes a new one on the same clock.
    void StartEngine();
    /// A fixture calls this in its destructor when the engine must go before the fixture's own members.
    void StopEngine() { _engine.reset(); }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Runs frames until `condition` holds; raises an error after that many virtual seconds.
    void RunUntil(const std::function<bool()>& condition, double limit = 30);

    /// Runs frames until the task has completed, and gives its outcome.
    template <class T>
    T Await(const Task<T>& task) {
        RunUntil([&task] { return task.IsCompleted(); });
        return task.Result();
    }

    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    /// Every message so far, whatever the filter.
    const std::vector<std::string>& LogLines() const { return _lines; }

private:
    VirtualClock _clock;
    ScriptedRandom* _dice = nullptr;
    std::vector<std::string> _errors;
    std::vector<std::string> _lines;
    Connection _logTap;
    std::unique_ptr<Engine> _engine;
};

}  // namespace Platform::Testing
