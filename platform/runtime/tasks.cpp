#include "platform/runtime/tasks.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/task_scheduler.h"
#include "platform/runtime/time.h"

namespace Platform::Tasks {
namespace {

enum class FirstTest { Now, NextFrame };

Task<> Poll(std::function<bool()> isOver, CancellationToken token, FirstTest firstTest) {
    const auto state = std::make_shared<Detail::TaskStateOf<void>>();
    const bool testNow = firstTest == FirstTest::Now || token.IsCancelled();

    auto step = [weakState = std::weak_ptr(state), isOver = std::move(isOver), token = std::move(token)] {
        const auto waited = weakState.lock();
        if (!waited) return true;
        std::exception_ptr error;
        try {
            token.ThrowIfCancelled();
            if (!isOver()) return false;
        } catch (...) {
            error = std::current_exception();
        }
        waited->Finish(error);
        return true;
    };
    if (!testNow || !step()) Engine::Instance<TaskScheduler>().Poll(std::move(step));
    return Task<>(state);
}

}  // namespace

Task<> NextFrame(CancellationToken token) {
    return Poll([] { return true; }, std::move(token), FirstTest::NextFrame);
}

Task<> Delay(float seconds, CancellationToken token) {
    return Poll([end = Time::Now() + seconds] { return Time::Now() >= end; }, std::move(token), FirstTest::NextFrame);
}

Task<> DelayReal(float seconds, CancellationToken token) {
    return Poll([end = Time::Real() + seconds] { return Time::Real() >= end; }, std::move(token), FirstTest::NextFrame);
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return Poll(std::move(condition), std::move(token), FirstTest::Now);
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return WaitUntil(std::not_fn(std::move(condition)), std::move(token));
}

Task<> Completed() {
    co_return;
}

}  // namespace Platform::Tasks
