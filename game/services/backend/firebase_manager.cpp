/*
 * Moves through a dependency check and a sign-in to a finished state, and carries the save to and
 * from the cloud for the signed-in user. Each stage reports through events, and the state
 * remembers how far it came, so a repeated `Initialize` resumes there. Service callbacks pass
 * through `OnMainThread` before they touch the manager. A downloaded copy is held in `_saveFile`
 * and handed on from there.
 */
#include "game/services/backend/firebase_manager.h"

#include "game/services/backend/authenticate_command.h"
#include "game/services/backend/cloud_copy_guard.h"
#include "game/services/backend/download_tracker.h"
#include "game/services/backend/google_play_games_wrapper.h"
#include "game/services/commands/command_extensions.h"
#include "game/services/main_thread/behaviour_instancer.h"
#include "game/services/service_text.h"
#include "platform/runtime/log.h"
#include "platform/services/authentication_service.h"
#include "platform/services/cloud_storage.h"

namespace Purrbit {
namespace {

/// As long as the loading screen waits for the cloud copy with no sign of progress.
constexpr float DownloadTimeLimit = 7;

// User "abc" gives "/saves/abc.json". Download and upload both take the path from here, so they
// meet at the same object.
std::string SavePath(const std::string& user) {
    return "/saves/" + user + ".json";
}

}  // namespace

IBackendService& FirebaseManager::Instance() {
    return BehaviourInstancer::SingleInstance<FirebaseManager>();
}

void FirebaseManager::Initialize() {
    Log::Info("FirebaseManager.Initialize");
    switch (_state) {
        case State::NONE: return Preinit();
        case State::PREINIT_COMPLETE: return PerformAuthentification();
        // Nothing is left to do, so the success is only repeated, and through the queue instead of
        // inside the caller's own call.
        case State::FINISHED: return Enqueue([this] { Initialized.Raise(true); });
    }
}

void FirebaseManager::Preinit() {
    Log::Info("Preinit");
    // Once, however often the check is repeated: each listener would raise `OnAuthIn` again.
    if (!std::exchange(_followsAuthState, true)) {
        Authentication().AddStateListener(OnMainThread([this] { OnAuthStateChanged(); }));
    }
    Authentication().CheckDependencies(
        OnMainThread([this](const ServiceResult& result) { OnDependenciesChecked(result); }));
}

void FirebaseManager::OnDependenciesChecked(const ServiceResult& result) {
    if (result.IsOk()) {
        _state = State::PREINIT_COMPLETE;
        return PerformAuthentification();
    }
    if (result.status == ServiceStatus::Unavailable) {
        Log::Warning("Could not resolve all Firebase dependencies: {0}", ToString(result.status));
    } else {
        Log::Warning("Dependency check was not completed. Error : " + result.message);
    }
    // The state is still `NONE`, so the next `Initialize` runs the check again.
    Initialized.Raise(false);
}

// Here the manager is itself the authentificator: the command listens to this object's `OnAuthIn`
// and `OnAuthError`, then calls `Authenticate` below, which runs a second command against the
// device's account.
void FirebaseManager::PerformAuthentification() {
    Log::Info("PerformAuthentification");
    const auto command = std::make_shared<AuthenticateCommand>(*this);
    CommandExtensions::OnExecuted<AuthResult>(*command, [self = Handle(this)](AuthResult result) {
        if (!self) return;
        Log::Info("OnAuthentificationPerformed");
        // Without an account the player plays on, with no cloud copy.
        if (result && *result != AuthErrorType::NoAccount) return self->Initialized.Raise(false);
        self->_state = State::FINISHED;
        self->Initialized.Raise(true);
    });
    command->Execute();
}

std::optional<std::string> FirebaseManager::UserId() const {
    return Authentication().CurrentUser();
}

// Two steps: the device's account signs in first, then its code is exchanged for a user of the
// backend. The code is read only after the first step succeeds. An error of that step is passed on
// unchanged, which is how `NoAccount` reaches `PerformAuthentification`.
void FirebaseManager::Authenticate() {
    const auto command = std::make_shared<AuthenticateCommand>(GooglePlayGamesWrapper::Instance());
    CommandExtensions::OnExecuted<AuthResult>(*command, [self = Handle(this)](AuthResult result) {
        if (!self) return;
        if (result) return self->OnAuthError.Raise(*result);
        // The token is a secret, and never logged.
        Authentication().SignInWithToken(GooglePlayGamesWrapper::Instance().AuthCode(),
                                         self->OnMainThread([manager = self.Get()](const ServiceResult& signedIn) {
                                             manager->OnSignedIn(signedIn);
                                         }));
    });
    command->Execute();
}

void FirebaseManager::OnSignedIn(const ServiceResult& result) {
    Log::Info("OnSignedIn");
    // A cancelled sign-in has signed nobody in.
    if (!result.IsOk()) {
        Log::Error("Error code = {0} Message = {1}", ToString(result.status), result.message);
        Log::Info("OnSignedIn exception");
        // Every failure of the exchange becomes this one error, which, unlike `NoAccount`, makes
        // the initialisation fail.
        return OnAuthError.Raise(AuthErrorType::NoInternetConnection);
    }
    Log::Info("OnSignedIn NO exception");
    OnAuthIn.Raise();
}

// May announce a sign-in that `OnSignedIn` announces as well. The waiting command takes the first
// and has disconnected by the second, but other listeners of `OnAuthIn` must bear a repeat.
void FirebaseManager::OnAuthStateChanged() {
    if (const std::optional<std::string> user = UserId()) {
        Log::Info("Signed in " + *user);
        OnAuthIn.Raise();
    } else {
        Log::Info("User signed out");
        OnAuthOut.Raise();
    }
}

void FirebaseManager::RequestSaveFile() {
    Log::Info("FirebaseManager.RequestSaveFile");
    const std::optional<std::string> user = UserId();
    if (!user) {
        Log::Info("FirebaseManager.RequestSaveFile - exit: no user");
        _state = State::FINISHED;
        // The answer is raised inside this call, so whoever asks must have subscribed to
        // `SaveFileObtained` beforehand.
        return ReportSaveFile(true);
    }
    // The local pointer may go at the end of this method: the tracker's routine holds its own
    // share until the result is out. The handler is attached before `Start`, so no result can slip
    // past it.
    const auto tracker = std::make_shared<DownloadTracker>(SavePath(*user), DownloadTimeLimit);
    DownloadTrackerExtensions::OnDataObtained(*tracker, [self = Handle(this)](const DownloadResult& result) {
        if (self) self->OnSaveDataObtained(result);
    });
    tracker->Start();
}

// A success without bytes means the cloud has no copy, and it replaces an older `_saveFile` with
// none. A failure leaves both the state and the held copy as they were.
void FirebaseManager::OnSaveDataObtained(const DownloadResult& result) {
    Log::Info("FirebaseManager.OnSaveDataObtained isSuccess={0}", ServiceText::TrueOrFalse(result.isSuccess));
    if (result.isSuccess) {
        _state = State::FINISHED;
        _saveFile = result.bytes;
    }
    ReportSaveFile(result.isSuccess);
}

void FirebaseManager::ReportSaveFile(bool isSuccess) {
    // A failure knows nothing of the cloud, so it hands on no copy, not even an older one.
    SaveFileObtained.Raise(isSuccess ? DownloadResult{.isSuccess = true, .bytes = _saveFile}
                                     : DownloadResult::Failed());
    // Raised second, so that listeners of `SaveFileObtained` have had the copy before anyone hears
    // that the backend is ready.
    Initialized.Raise(isSuccess);
}

void FirebaseManager::UploadFile(Bytes bytes) {
    Log::Info("FirebaseManager.UploadFile");
    const std::optional<std::string> user = UserId();
    // Nothing is kept for later: without a user, bytes or a service, this upload is simply
    // dropped.
    if (!user || bytes.empty() || !Cloud().IsAvailable()) return;
    // While a fetch is owed, the cloud may hold a save that is further on, and an upload would
    // replace it.
    if (CloudCopyGuard::IsPending()) {
        Log::Warning("FirebaseManager.UploadFile - held back: the cloud copy has not been fetched yet");
        return;
    }
    // The outcome is only logged. The caller hears nothing of a failure, and no new attempt is
    // made here.
    Cloud().Upload(SavePath(*user), std::move(bytes), OnMainThread([](const ServiceResult& result) {
                       if (!result.IsOk())
                           Log::Error("FirebaseManager.UploadFile: {0} {1}", ToString(result.status), result.message);
                   }));
}

}  // namespace Purrbit
