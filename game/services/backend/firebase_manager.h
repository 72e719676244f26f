// The game's backend. It signs the player in through the device's account, and keeps the profile's JSON as the object
// "/saves/USER.json".
#pragma once

#include "game/services/backend/backend_service.h"
#include "game/services/main_thread/behaviour_instance.h"
#include "platform/services/service_result.h"

namespace Purrbit {

class FirebaseManager final : public BehaviourInstance, public IBackendService, public IStorage {
public:
    static IBackendService& Instance();

    IStorage& Storage() override { return *this; }
    IAuthentificator& Authentificator() override { return *this; }

    bool IsInitialized() const override { return _state == State::FINISHED; }
    /// One attempt, which goes on from the stage that the last one reached.
    void Initialize() override;

    std::optional<std::string> UserId() const override;
    void Authenticate() override;

    void UploadFile(Bytes bytes) override;
    /// `Initialized` follows the answer, with its success.
    void RequestSaveFile() override;
    /// The last copy that was downloaded.
    const std::optional<Bytes>& SaveFile() const { return _saveFile; }

private:
    /// There is no way back.
    // NOLINTNEXTLINE(readability-identifier-naming): fixed names.
    enum class State { NONE, PREINIT_COMPLETE, FINISHED };

    void Preinit();
    void OnDependenciesChecked(const ServiceResult& result);
    void PerformAuthentification();
    void OnSignedIn(const ServiceResult& result);
    void OnAuthStateChanged();

    void OnSaveDataObtained(const DownloadResult& result);
    void ReportSaveFile(bool isSuccess);

    State _state = State::NONE;
    bool _followsAuthState = false;
    std::optional<Bytes> _saveFile;
};

}  // namespace Purrbit
