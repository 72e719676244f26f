#include "game/services/backend/cloud_copy_guard.h"

#include "game/services/subscribe_once.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/log.h"
#include "platform/runtime/tasks.h"

namespace Purrbit {
namespace {

namespace fs = std::filesystem;

/// The name beside which kept copies are numbered: "outdone-1.Cloud.json.kept".
constexpr const char* KeptName = "Cloud.json";

/// Whether this engine has taken the loss of unreadable preferences as a mark.
struct LostMark {
    bool taken = false;
};

bool HasMark() {
    return Prefs().GetInt(CloudCopyGuard::PendingKey, 0) != 0;
}

}  // namespace

bool CloudCopyGuard::IsPending() {
    // Preferences that could not be read may have held the mark, and nobody can tell: the copy stays owed until an
    // answer comes, rather than a new player being uploaded over one that was never fetched.
    if (Prefs().WasUnreadable() && !std::exchange(Engine::Instance<LostMark>().taken, true)) {
        Log::Warning("[CloudCopyGuard] The preferences were lost: the cloud copy counts as owed until it is asked for");
        SetPending(true);
    }
    return HasMark();
}

void CloudCopyGuard::SetPending(bool pending) {
    if (pending == HasMark()) return;
    if (pending) {
        Prefs().SetInt(PendingKey, 1);
    } else {
        Prefs().DeleteKey(PendingKey);
    }
    // Now, and not at the next pause: a profile is about to load that must not reach the cloud.
    Prefs().Save();
}

fs::path CloudCopyGuard::KeptFolder() {
    return Device::DataFile("Data");
}

bool CloudCopyGuard::TakeAnswer(const DownloadResult& answer) const {
    if (!answer.isSuccess) {
        Log::Warning("[CloudCopyGuard] The cloud copy did not come: nothing is uploaded until it does");
        SetPending(true);
        return false;
    }
    SetPending(false);
    if (!answer.bytes || answer.bytes->empty() || !_profiles) return false;

    const Bytes& bytes = *answer.bytes;
    const std::optional<ProfileStorage> remote = _profiles->ParseRemote(bytes);
    if (!remote) {
        Keep(bytes, "unreadable");
        return false;
    }
    if (const ProfileStorage* held = _profiles->Document(); held && held->version > 0) {
        const int cloudProgress = _progressOf(*remote);
        const int heldProgress = _progressOf(*held);
        Log::Info("[CloudCopyGuard] Cloud copy at {0}, local save at {1}", cloudProgress, heldProgress);
        if (cloudProgress <= heldProgress) {
            Keep(bytes, "outdone");
            return false;
        }
        SetAsideInterimSave();
    }
    return _profiles->ImportFromRemote(bytes);
}

Task<bool> CloudCopyGuard::RequestAsync(IStorage& storage, CancellationToken token) const {
    const TaskSource<bool> taken;
    // The handler owns a copy of the guard, for it may outlive the wait.
    SubscribeOnce(storage.SaveFileObtained,
                  [guard = *this, taken](const DownloadResult& answer) { taken.SetResult(guard.TakeAnswer(answer)); });
    storage.RequestSaveFile();
    return Tasks::WithCancellation(taken.GetTask(), std::move(token));
}

void CloudCopyGuard::Keep(const Bytes& bytes, std::string_view label) {
    const fs::path folder = KeptFolder();
    if (folder.empty()) return;
    try {
        const fs::path path = Files::AsidePath(folder / KeptName, label);
        Files::Write(path, bytes);
        Log::Info("[CloudCopyGuard] Cloud copy kept as {0}", path.filename().string());
    } catch (const IoError& error) {
        Log::Error("[CloudCopyGuard] The cloud copy could not be kept: {0}", error.what());
    }
}

void CloudCopyGuard::SetAsideInterimSave() const {
    const fs::path path = _profiles->GetRawSaveFilePath();
    std::error_code error;
    if (path.empty() || !fs::exists(path, error)) return;
    try {
        // Moved, not copied: should the game end before it saves again, the next start finds no save to prefer.
        const fs::path kept = Files::SetAside(path, "interim");
        Log::Info("[CloudCopyGuard] Local save kept as {0}", kept.filename().string());
    } catch (const IoError& e) {
        Log::Error("[CloudCopyGuard] The local save could not be kept: {0}", e.what());
    }
}

}  // namespace Purrbit
