// A place that keeps blobs of bytes by name.
#pragma once

#include <span>
#include <string>

#include "framework/core/collections/sequence.h"
#include "platform/runtime/files.h"

namespace Quorvel {

namespace StorageGlobals {

/// The name of the profile's blob, which is UTF-8 text without a byte-order mark.
inline constexpr const char* FileName = "Profile";

}  // namespace StorageGlobals

struct StorageReadResult {
    Bytes data;

    bool IsEmpty() const { return data.empty(); }
};

class IStorageLocation {
public:
    virtual ~IStorageLocation() = default;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;

    virtual StorageReadResult Read(const std::string& name) = 0;
    virtual void Write(const std::string& name, std::span<const uint8_t> bytes) = 0;
    /// For a blob that has been read and makes no sense: keeps it where no write will replace it.
    virtual void SetAside(const std::string& name) = 0;

    virtual void DeleteAllVersions(const std::string& name) = 0;
    /// The location must outlive the sequence.
    virtual Sequence<std::string> GetAllVersions(const std::string& name) const = 0;

protected:
    static void LogReading(const std::string& name, const std::string& place);
    static void LogMissing(const std::string& name);
    /// What `list` gives at the start of each pass.
    static Sequence<std::string> Lazily(std::function<std::vector<std::string>()> list);
};

}  // namespace Quorvel
