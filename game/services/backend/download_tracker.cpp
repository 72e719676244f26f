#include "game/services/backend/download_tracker.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "game/services/main_thread/routine_manager.h"
#include "game/services/subscribe_once.h"
#include "platform/runtime/log.h"
#include "platform/runtime/time.h"
#include "platform/services/cloud_storage.h"

namespace Purrbit {

/// What the worker's callbacks share with the tracker. They hold it weakly, so a tracker that is gone is never reached.
class DownloadTracker::Transfer {
public:
    struct Progress {
        int64_t transferred;
        int64_t total;
    };

    /// Whoever clears it first, the completion or the time-out, owns the one result.
    std::atomic<bool> isActive = false;

    /// On the worker.
    void Report(int64_t transferred, int64_t total) {
        const std::lock_guard lock(_mutex);
        _progress.push_back({transferred, total});
    }

    /// On the worker.
    void Complete(const ServiceResult& status, Bytes bytes) {
        if (!isActive.exchange(false)) return;
        DownloadResult result;
        if (status.IsOk()) {
            result = {.isSuccess = true, .bytes = std::move(bytes)};
        } else if (status.status == ServiceStatus::NotFound) {
            result = DownloadResult::Missing();
        }
        const std::lock_guard lock(_mutex);
        _result = std::move(result);
        _failure = status.IsOk() ? std::string() : fmt::format("{0} {1}", ToString(status.status), status.message);
    }

    std::vector<Progress> TakeProgress() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_progress, {});
    }

    /// The completion's result, once it has one, and why it failed, if it did.
    std::optional<std::pair<DownloadResult, std::string>> TakeResult() {
        const std::lock_guard lock(_mutex);
        if (!_result) return std::nullopt;
        return std::pair(*std::exchange(_result, std::nullopt), _failure);
    }

private:
    std::mutex _mutex;
    std::vector<Progress> _progress;
    std::optional<DownloadResult> _result;
    std::string _failure;
};

DownloadTracker::DownloadTracker(std::string path, float timeLimit)
    : _path(std::move(path)), _timeLimit(timeLimit), _transfer(std::make_shared<Transfer>()) {}

void DownloadTracker::Start() {
    _waitTime = 0;
    _transfer->isActive = true;

    const std::weak_ptr<Transfer> transfer = _transfer;
    Cloud().Download(
        _path,
        [transfer](int64_t transferred, int64_t total) {
            if (const auto shared = transfer.lock()) shared->Report(transferred, total);
        },
        _tokenSource.Token(),
        [transfer](const ServiceResult& status, Bytes bytes) {
            if (const auto shared = transfer.lock()) shared->Complete(status, std::move(bytes));
        });
    RoutineManager::Instance().StartRoutine(TimerRoutine(shared_from_this()));
}

void DownloadTracker::TakeProgressReports() {
    for (const Transfer::Progress& progress : _transfer->TakeProgress()) {
        // Each report buys a whole limit more: a slow download that keeps moving is never cut off.
        _waitTime -= _timeLimit;
        Log::Info("{0} : {1} / {2}", "DownloadTracker", progress.transferred, progress.total);
    }
}

Routine DownloadTracker::TimerRoutine(std::shared_ptr<DownloadTracker> self) {
    for (bool first = true;; first = false) {
        self->TakeProgressReports();
        if (auto result = self->_transfer->TakeResult()) {
            Log::Info("OnBytesObtained");
            if (!result->second.empty()) Log::Info("DownloadTracker: {0}", result->second);
            self->DataObtained.Raise(result->first);
            co_return;
        }
        if (!first) {
            self->_waitTime += Time::Delta();
            Log::Info("{0} {1}", "Timer", self->_waitTime);
        }
        // Once the completion has claimed the result, it is only waited for.
        if (self->_waitTime >= self->_timeLimit && self->_transfer->isActive.exchange(false)) {
            self->_tokenSource.Cancel();
            self->DataObtained.Raise(DownloadResult::Failed());
            co_return;
        }
        co_yield Wait::Frame();
    }
}

IDownloadTracker& DownloadTrackerExtensions::OnDataObtained(IDownloadTracker& tracker,
                                                            std::function<void(const DownloadResult&)> handler) {
    SubscribeOnce(tracker.DataObtained, [handler = std::move(handler)](const DownloadResult& result) {
        Log::Info("DownloadTrackerExtensions.OnDataObtained");
        if (handler) handler(result);
    });
    return tracker;
}

}  // namespace Purrbit
