// The contracts of the backend, which signs the player in and keeps a copy of the save in the cloud.
#pragma once

#include "game/services/backend/authentificator.h"
#include "game/services/backend/download_result.h"
#include "game/services/commands/initializeable.h"

namespace Purrbit {

class IStorage {
public:
    /// On the main thread, once for each request.
    Event<const DownloadResult&> SaveFileObtained;

    virtual ~IStorage() = default;

    /// Replaces the cloud copy, and returns at once. Without a user, without bytes, or while the copy that is there has
    /// not been fetched (see `CloudCopyGuard`), nothing is sent.
    virtual void UploadFile(Bytes bytes) = 0;
    /// Always ends in `SaveFileObtained`, however silent the cloud is.
    virtual void RequestSaveFile() = 0;
};

/// Its initialisation signs the player in, and also succeeds when the device has no account.
class IBackendService : public IAuthentificator, public IInitializeable {
public:
    virtual IStorage& Storage() = 0;
    virtual IAuthentificator& Authentificator() = 0;
};

}  // namespace Purrbit
