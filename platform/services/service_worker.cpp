/*
 * Keeps jobs in two schedules sorted by due time and moves them on once a frame. Due main-thread
 * jobs run right there, while due worker jobs go through a queue under the mutex to `Work`, which
 * runs them one by one on a thread that the first of them starts. Exceptions caught there come
 * back under the same mutex, for `RunFrame` to log.
 */
#include "platform/services/service_worker.h"

#include "platform/device/device.h"
#include "platform/runtime/engine.h"

namespace Platform {
namespace {

/// So that a job that hangs cannot hang the frame too.
constexpr std::chrono::seconds LongestLockstepWait{60};

TimeSpan Now() {
    return Engine::Current().Clock().Steady();
}

}  // namespace

ServiceWorker::ServiceWorker() {
    Engine& engine = Engine::Current();
    Own(engine.On(FramePhase::Input, [this] { RunFrame(); }));
    engine.Flushing.Subscribe(this, &ServiceWorker::ReleaseDueJobs);
    engine.ShuttingDown.Subscribe(this, [this] { Stop(); });
}

ServiceWorker::~ServiceWorker() {
    Stop();
}

void ServiceWorker::Post(Job job, TimeSpan delay) {
    _workerJobs.emplace(Now() + delay, std::move(job));
    if (!Device::IsLockstep()) ReleaseDueJobs();
}

void ServiceWorker::PostToMain(Job job, TimeSpan delay) {
    _mainJobs.emplace(Now() + delay, std::move(job));
}

void ServiceWorker::Answer(const Reply& reply, ServiceCallback callback) {
    if (reply.stalls) return;
    Post([result = reply.result, callback = std::move(callback)] { callback(result); }, reply.delay);
}

void ServiceWorker::Stop(TimeSpan limit) {
    // With a limit of zero, due jobs are not even handed over, and the wait below returns at once.
    if (limit > TimeSpan::zero()) ReleaseDueJobs();
    WaitUntilIdle(limit);
    {
        const std::lock_guard lock(_mutex);
        _stopped = true;
    }
    _changed.notify_all();
    // A job that is already running is not cut short, so this can take longer than `limit`.
    if (_thread.joinable()) _thread.join();
    _released.clear();
    _workerJobs.clear();
    _mainJobs.clear();
}

std::vector<ServiceWorker::Job> ServiceWorker::TakeDue(Schedule& schedule) {
    std::vector<Job> due;
    while (!schedule.empty() && schedule.begin()->first <= Now()) {
        // Equal due times keep the order of posting.
        due.push_back(std::move(schedule.extract(schedule.begin()).mapped()));
    }
    return due;
}

void ServiceWorker::RunFrame() {
    if (_stopped) return;
    // The due jobs are all taken out first, so one that posts itself again without delay waits for
    // a later frame instead of looping here.
    for (const Job& job : TakeDue(_mainJobs)) RunGuarded(job);
    ReleaseDueJobs();

    std::unique_lock lock(_mutex);
    const auto errors = std::exchange(_errors, {});
    lock.unlock();
    std::ranges::for_each(errors, Log::Exception);
}

void ServiceWorker::ReleaseDueJobs() {
    if (_stopped) return;
    for (Job& job : TakeDue(_workerJobs)) Hand(std::move(job));
    if (Device::IsLockstep()) WaitUntilIdle(LongestLockstepWait);
}

void ServiceWorker::Hand(Job job) {
    if (!_thread.joinable()) _thread = std::thread(&ServiceWorker::Work, this);
    const std::lock_guard lock(_mutex);
    _released.push_back(std::move(job));
    _changed.notify_all();
}

void ServiceWorker::WaitUntilIdle(TimeSpan limit) {
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, limit, [this] { return _released.empty() && !_busy; });
}

void ServiceWorker::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopped || !_released.empty(); });
        // Stopping goes before the queue, so jobs still in it are dropped.
        if (_stopped) return;
        Job job = std::move(_released.front());
        _released.pop_front();
        _busy = true;

        lock.unlock();
        std::exception_ptr error;
        try {
            // Moves the job into a temporary, so that its captures are destroyed here, without the
            // lock and before the worker counts as idle.
            std::exchange(job, nullptr)();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();

        if (error) _errors.push_back(std::move(error));
        _busy = false;
        _changed.notify_all();
    }
}

ServiceWorker& Worker() {
    return Engine::Instance<ServiceWorker>();
}

}  // namespace Platform
