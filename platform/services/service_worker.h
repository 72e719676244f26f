// The one thread on which the services work and answer. Reach it with `Worker()`, from the main thread only.
//
// A callback that runs on it must not touch the engine, its log, or a `Handle`: it hands its news to the main thread.
// In lockstep (see device.h) jobs wait for the next frame's input phase, or a pause, which in turn waits for them, so
// every answer comes at the same point of every run. Tests that look for races turn lockstep off.
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/runtime/handle.h"
#include "platform/services/reply_script.h"

namespace Platform {

class ServiceWorker final : public Tracked {
public:
    using Job = std::function<void()>;

    ServiceWorker();
    ~ServiceWorker() override;

    /// Jobs run one at a time, in the order in which they fall due. An exception is logged in the next frame.
    void Post(Job job, TimeSpan delay = {});
    /// Runs the job on the main thread instead, in the input phase of a later frame.
    void PostToMain(Job job, TimeSpan delay = {});
    /// Calls `callback` with the reply's result after the reply's delay, unless it stalls.
    void Answer(const Reply& reply, ServiceCallback callback);

    /// Lets the jobs that are due run for `limit` at most, drops all others, and joins the thread. No answer comes
    /// after this, so call it before destroying what the callbacks use. The engine's shutdown does so at the latest.
    void Stop(TimeSpan limit = {});

private:
    /// By the steady clock.
    using Schedule = std::multimap<TimeSpan, Job>;

    static std::vector<Job> TakeDue(Schedule& schedule);

    void RunFrame();
    void ReleaseDueJobs();
    void Hand(Job job);
    void WaitUntilIdle(TimeSpan limit);
    void Work();

    Schedule _workerJobs;
    Schedule _mainJobs;
    std::thread _thread;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _released;
    std::vector<std::exception_ptr> _errors;
    bool _busy = false;
    bool _stopped = false;
};

ServiceWorker& Worker();

}  // namespace Platform
