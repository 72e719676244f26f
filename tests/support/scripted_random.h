// A random source that gives the draws a test has queued, and seeded ones after those.
#pragma once

#include <deque>
#include <initializer_list>

#include "platform/runtime/random.h"

namespace Platform::Testing {

// Ints and floats wait in separate queues, each first in, first out, so queuing one kind leaves
// the other's draws alone.
class ScriptedRandom final : public IRandomSource {
public:
    void QueueInts(std::initializer_list<int> draws) { _ints.insert(_ints.end(), draws); }
    void QueueFloats(std::initializer_list<float> draws) { _floats.insert(_floats.end(), draws); }

    int Range(int min, int max) override { return Draw(_ints, min, max); }
    float Range(float min, float max) override { return Draw(_floats, min, max); }

private:
    template <class T>
    T Draw(std::deque<T>& queued, T min, T max) {
        // The seed is fixed, so these draws repeat from run to run.
        if (queued.empty()) return _seeded->Range(min, max);
        // The bounds are not applied here: a queued 9 comes out of `Range(0, 5)` as 9.
        const T draw = queued.front();
        queued.pop_front();
        return draw;
    }

    std::deque<int> _ints;
    std::deque<float> _floats;
    std::unique_ptr<IRandomSource> _seeded = MakeSeededRandom(1);
};

}  // namespace Platform::Testing
