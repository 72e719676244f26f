// A backend for development that needs no service: it signs nobody in, has no cloud copy, and answers at once.
#pragma once

#include "game/services/backend/backend_service.h"

namespace Purrbit {

class FakeBackend final : public IBackendService, public IStorage {
public:
    IStorage& Storage() override { return *this; }
    IAuthentificator& Authentificator() override { return *this; }

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;

    std::optional<std::string> UserId() const override { return ""; }
    void Authenticate() override { OnAuthError.Raise(AuthErrorType::NoInternetConnection); }

    void UploadFile(Bytes bytes) override;
    void RequestSaveFile() override { SaveFileObtained.Raise(DownloadResult::Missing()); }

private:
    bool _isInitialized = false;
};

}  // namespace Purrbit
