/*
 * Serves downloads and uploads from files in a bucket folder, with scripted replies setting delay
 * and failure. Requests are checked when they are made, and the file work follows on the worker
 * thread. A download lives in a shared Transfer, which the progress reports, the answer and the
 * cancel handler all hold, so whichever finishes it first gives the only answer.
 */
#include "platform/services/cloud_storage.h"

#include <atomic>
#include <ranges>

#include "platform/device/device.h"
#include "platform/runtime/engine.h"
#include "platform/services/service_worker.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PlainCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.@+";

// Takes off one leading slash. Left in place, it would make the path absolute, and joining it to
// the bucket would drop the bucket.
std::string_view WithoutRoot(std::string_view path) {
    return path.substr(path.starts_with('/') ? 1 : 0);
}

// Every part between slashes must be a plain name. "saves//ann.json" fails for its empty part and
// "../ann.json" for its leading dot, which keeps paths from climbing out of the bucket.
bool IsPlainPath(std::string_view path) {
    return !path.empty() && std::ranges::all_of(path | std::views::split('/'), [](const auto& name) {
        return CloudStorage::IsPlainName({name.begin(), name.end()});
    });
}

/// Apart from `cancelled`, it is the worker's alone.
struct Transfer {
    fs::path file;
    CloudStorage::ProgressCallback onProgress;
    /// Empty once it has been called.
    CloudStorage::DownloadCallback onDone;
    // Atomic, because the cancelling thread sets it while the worker may be reading it.
    std::atomic<bool> cancelled = false;

    void Report(int step, int steps) const {
        std::error_code error;
        // For a file of 1000 bytes, step 2 of 4 reports 500. If the size can't be read, as for a
        // missing file, nothing is reported.
        const auto total = static_cast<int64_t>(fs::file_size(file, error));
        if (onProgress && !cancelled && !error) onProgress(total * step / steps, total);
    }

    void Finish(ServiceResult result) {
        if (!onDone) return;
        Bytes bytes;
        // Cancellation overrides any result, even a success, and the file is then not read.
        if (cancelled) result = ServiceResult::Cancelled();
        if (result.IsOk()) result = Read(bytes);
        // The callback is emptied before it is called, so a later Finish returns at once.
        std::exchange(onDone, nullptr)(result, std::move(bytes));
    }

    ServiceResult Read(Bytes& bytes) const try {
        if (!fs::exists(file)) return {ServiceStatus::NotFound, "The object does not exist."};
        bytes = Files::ReadBytes(file, Files::MostStoredBytes);
        return {};
    } catch (const std::exception& error) {
        return {ServiceStatus::Failed, error.what()};
    }
};

}  // namespace

bool CloudStorage::IsPlainName(std::string_view name) {
    return !name.empty() && !name.starts_with('.') && name.find_first_not_of(PlainCharacters) == std::string_view::npos;
}

void CloudStorage::Download(std::string_view path, ProgressCallback onProgress, const CancellationToken& token,
                            DownloadCallback onDone) {
    const Reply reply = NextReply(Downloads, path);
    const auto transfer = std::make_shared<Transfer>(FileOf(path), std::move(onProgress), std::move(onDone));
    Own(token.OnCancel([transfer] {
        // The flag is set at once, so an answer already waiting on the worker turns into a
        // cancellation too. The posted Finish is what answers a download that stalls.
        transfer->cancelled = true;
        Worker().Post([transfer] { transfer->Finish({}); });
    }));

    // A request that fails or stalls gets no progress reports.
    const int steps = reply.result.IsOk() && !reply.stalls ? _progressReports : 0;
    for (int step = 1; step <= steps; ++step) {
        // With a delay of 2 seconds and 4 steps, reports are due after 0.5, 1, 1.5 and 2 seconds.
        // The last is due together with the answer but posted ahead of it.
        Worker().Post([=] { transfer->Report(step, steps); }, reply.delay * step / steps);
    }
    Worker().Answer(reply, [transfer](const ServiceResult& result) { transfer->Finish(result); });
}

void CloudStorage::Upload(std::string_view path, Bytes bytes, ServiceCallback onDone) {
    const Reply reply = NextReply(Uploads, path);
    // The number is taken while the request is made, so it follows the order of asking even when
    // the answers come in another order.
    Worker().Answer(reply, [this, file = FileOf(path), bytes = std::move(bytes), number = Uploads.Count(),
                            onDone = std::move(onDone)](const ServiceResult& result) {
        onDone(result.IsOk() ? Store(file, bytes, number) : result);
    });
}

Reply CloudStorage::NextReply(ReplyScript& script, std::string_view path) const {
    return script.Next()
        .FailIf(!IsAvailable(), {ServiceStatus::Unavailable, "There is no bucket."})
        .FailIf(!IsPlainPath(WithoutRoot(path)), {ServiceStatus::Refused, "The path is not made of plain names."})
        .FailIf(!Device::IsOnline(), ServiceResult::Offline());
}

// Also called for refused paths, but it only joins text; their failed reply keeps the file from
// being touched.
fs::path CloudStorage::FileOf(std::string_view path) const {
    return _bucket / WithoutRoot(path);
}

ServiceResult CloudStorage::Store(const fs::path& file, const Bytes& bytes, int uploadNumber) try {
    // If upload 2 is stored before upload 1 arrives, 1 is not above 2, so the file stays and
    // upload 1 still reports success. A file without an entry starts at 0.
    if (uploadNumber > _storedUploads[file]) {
        Files::Write(file, bytes);
        // Noted only after the write, so a failed write leaves the old number in force.
        _storedUploads[file] = uploadNumber;
    }
    return {};
} catch (const IoError& error) {
    return {ServiceStatus::Failed, error.what()};
}

CloudStorage& Cloud() {
    return Engine::Instance<CloudStorage>();
}

}  // namespace Platform
