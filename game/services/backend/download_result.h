// How a download of the cloud copy ended: with the copy, with word that there is none, or without an answer.
#pragma once

#include <optional>

#include "game/shell/purrbit.h"
#include "platform/runtime/files.h"

namespace Purrbit {

struct DownloadResult {
    /// False when it failed or timed out. Then nothing is known of the cloud, which may well hold a copy.
    bool isSuccess = false;
    /// A success without them means that there is no copy.
    std::optional<Bytes> bytes;

    static DownloadResult Failed() { return {}; }
    static DownloadResult Missing() { return {.isSuccess = true}; }

    bool operator==(const DownloadResult&) const = default;
};

}  // namespace Purrbit
