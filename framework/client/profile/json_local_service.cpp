/*
 * Moves the profile between memory and one named file of the storage location, with
 * `JsonProfileConfig` converting both ways. Switching saving off stops the writes alone; loading
 * goes on as before.
 */
#include "framework/client/profile/json_local_service.h"

#include "framework/client/profile/json_profile_config.h"
#include "framework/client/storage/storage_location.h"
#include "platform/runtime/log.h"

namespace Quorvel {

void JsonLocalService::Save(const ProfileStorage& document) {
    if (_savingEnabled) {
        _location.Write(StorageGlobals::FileName, _jsonConfig.Encode(document));
    } else {
        Log::Warning("[JsonLocalService] Save disabled!");
    }
}

std::optional<ProfileStorage> JsonLocalService::Load() {
    const StorageReadResult result = _location.Read(StorageGlobals::FileName);
    if (result.IsEmpty()) return std::nullopt;
    std::optional<ProfileStorage> document = _jsonConfig.Decode(result.data);
    // Reached only when the read was not empty, so a missing save sets nothing aside.
    if (!document) _location.SetAside(StorageGlobals::FileName);
    return document;
}

}  // namespace Quorvel
