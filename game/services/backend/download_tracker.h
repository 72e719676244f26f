// A download from the cloud under a watchdog, which calls it off when it has been silent for too long.
#pragma once

#include <memory>
#include <string>

#include "game/services/backend/download_result.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/routine.h"

namespace Purrbit {

class IDownloadTracker {
public:
    /// Exactly once, on the main thread.
    Event<const DownloadResult&> DataObtained;

    virtual ~IDownloadTracker() = default;

    /// Call it once.
    virtual void Start() = 0;
};

/// It is shared, and keeps itself alive until it has reported.
class DownloadTracker final : public IDownloadTracker, public std::enable_shared_from_this<DownloadTracker> {
public:
    static constexpr float DefaultTimeLimit = 7;

    /// The limit is in seconds of scaled time, and every progress report adds as much again.
    explicit DownloadTracker(std::string path, float timeLimit = DefaultTimeLimit);

    void Start() override;

private:
    class Transfer;

    static Routine TimerRoutine(std::shared_ptr<DownloadTracker> self);
    void TakeProgressReports();

    std::string _path;
    float _timeLimit;
    float _waitTime = 0;
    CancellationSource _tokenSource;
    std::shared_ptr<Transfer> _transfer;
};

namespace DownloadTrackerExtensions {

/// Calls `handler` with the result. Returns the tracker.
IDownloadTracker& OnDataObtained(IDownloadTracker& tracker, std::function<void(const DownloadResult&)> handler);

}  // namespace DownloadTrackerExtensions
}  // namespace Purrbit
