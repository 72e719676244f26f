// The form in which a blob lies in its file. A write replaces the file whole or not at all, and failures are raised.
#pragma once

#include <filesystem>
#include <span>

#include "framework/core/quorvel.h"
#include "platform/runtime/files.h"

namespace Quorvel {

class IPersistentStorage {
public:
    virtual ~IPersistentStorage() = default;

    virtual void Write(const std::filesystem::path& path, std::span<const uint8_t> bytes) const = 0;
    virtual Bytes Read(const std::filesystem::path& path) const = 0;
};

/// The bytes as they are.
class PlainFileStorage final : public IPersistentStorage {
public:
    void Write(const std::filesystem::path& path, std::span<const uint8_t> bytes) const override {
        Files::Write(path, bytes);
    }
    Bytes Read(const std::filesystem::path& path) const override {
        return Files::ReadBytes(path, Files::MostStoredBytes);
    }
};

}  // namespace Quorvel
