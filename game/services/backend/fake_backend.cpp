/*
 * Finishes initialisation within the call, setting the flag before listeners hear of it, and
 * discards uploads.
 */
#include "game/services/backend/fake_backend.h"

#include "platform/runtime/log.h"

namespace Purrbit {

void FakeBackend::Initialize() {
    _isInitialized = true;
    Initialized.Raise(true);
}

void FakeBackend::UploadFile(Bytes /*bytes*/) {
    Log::Info("Do not upload files in editor");
}

}  // namespace Purrbit
