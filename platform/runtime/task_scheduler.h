// The task step of the frame. Game code waits through the functions in tasks.h.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime/connection.h"

namespace Platform {

class TaskScheduler {
public:
    TaskScheduler();

    /// Calls `step` once a frame, from the next frame on, until it answers true.
    void Poll(std::function<bool()> step);

private:
    struct Entry {
        int64_t addedInFrame;
        std::function<bool()> step;
    };

    void Run();

    std::vector<Entry> _entries;
    Connection _everyFrame;
};

}  // namespace Platform
