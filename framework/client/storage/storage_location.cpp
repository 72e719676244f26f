/*
 * Helpers shared by the locations: two log lines and a deferred list of names.
 */
#include "framework/client/storage/storage_location.h"

#include "platform/runtime/log.h"

namespace Quorvel {

void IStorageLocation::LogReading(const std::string& name, const std::string& place) {
    Log::Info("{} Try load data ({})", name, place);
}

void IStorageLocation::LogMissing(const std::string& name) {
    Log::Info("file not exists: {}", name);
}

Sequence<std::string> IStorageLocation::Lazily(std::function<std::vector<std::string>()> list) {
    // The function is kept and called anew for each pass, so what it refers to must live that
    // long.
    return Sequence<std::string>([list = std::move(list)] { return AsSequence(list()).Enumerate(); });
}

}  // namespace Quorvel
