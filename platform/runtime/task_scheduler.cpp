#include "platform/runtime/task_scheduler.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"

namespace Platform {

TaskScheduler::TaskScheduler() : _everyFrame(Engine::Current().On(FramePhase::Tasks, [this] { Run(); })) {}

void TaskScheduler::Poll(std::function<bool()> step) {
    _entries.push_back({Time::Frame(), std::move(step)});
}

void TaskScheduler::Run() {
    // Steps add entries, so those that are due run from a list of their own.
    auto older = std::exchange(_entries, {});
    std::erase_if(older, [](const Entry& entry) { return entry.addedInFrame < Time::Frame() && entry.step(); });
    _entries.insert(_entries.begin(), std::move_iterator(older.begin()), std::move_iterator(older.end()));
}

}  // namespace Platform
