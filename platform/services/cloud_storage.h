// A bucket of objects, kept as files in a folder. Reach it with `Cloud()`. Its callbacks run on the worker thread.
//
// A path such as "/saves/ann.json" is made of plain names; any other is answered with `Refused`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string_view>

#include "platform/runtime/cancellation.h"
#include "platform/runtime/files.h"
#include "platform/services/reply_script.h"

namespace Platform {

class CloudStorage final : public Tracked {
public:
    using ProgressCallback = std::function<void(int64_t transferred, int64_t total)>;
    using DownloadCallback = std::function<void(const ServiceResult&, Bytes)>;

    ReplyScript Downloads;
    ReplyScript Uploads;

    /// ASCII letters, digits and "-_.@+", with no dot in front. A user id must be one to have objects.
    static bool IsPlainName(std::string_view name);

    /// Without a bucket every request fails with `Unavailable`.
    void SetBucket(const std::filesystem::path& folder) { _bucket = std::filesystem::absolute(folder); }
    bool IsAvailable() const { return !_bucket.empty(); }
    /// How many progress reports are spread over a download, the last just before its end; one at first.
    void SetProgressReports(int count) { _progressReports = count; }

    /// Answers once: with the bytes, with `NotFound` for a missing object, or with `Cancelled`, even when it stalls.
    /// `onProgress` may be empty.
    void Download(std::string_view path, ProgressCallback onProgress, const CancellationToken& token,
                  DownloadCallback onDone);

    /// Replaces the object atomically. Of uploads that overlap, the one that was asked for last wins.
    void Upload(std::string_view path, Bytes bytes, ServiceCallback onDone);

private:
    Reply NextReply(ReplyScript& script, std::string_view path) const;
    std::filesystem::path FileOf(std::string_view path) const;
    ServiceResult Store(const std::filesystem::path& file, const Bytes& bytes, int uploadNumber);

    std::filesystem::path _bucket;
    int _progressReports = 1;
    /// The number of the upload that each file holds. The worker's alone.
    std::map<std::filesystem::path, int> _storedUploads;
};

CloudStorage& Cloud();

}  // namespace Platform
