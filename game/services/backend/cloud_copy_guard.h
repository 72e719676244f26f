// Keeps the player's cloud copy from being overwritten by a profile that started without it.
//
// When the download at start-up fails or times out, a mark is stored before the profile loads. While it stands nothing
// is uploaded, and every start with a signed-in player asks for the copy again. Any answer clears it, "there is none"
// included. A copy that comes then is taken only when it is further on than the save played meanwhile; the one that
// loses, like a copy that cannot be read, is kept in the data folder.
//
// At start-up, between `ReadLocalFile` and `Load`:
//
//     const CloudCopyGuard guard(profiles, progressOf);
//     if (guard.MustRequest(profiles.ReadLocalFile(), signedIn)) co_await guard.RequestAsync(storage, token);
//     profiles.Load();
#pragma once

#include <filesystem>
#include <functional>

#include "framework/client/profile/i_player_profile_service.h"
#include "game/services/backend/backend_service.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Purrbit {

class CloudCopyGuard {
public:
    /// The player's total progress in a document, by which saves are compared.
    using ProgressOf = std::function<int(const ProfileStorage&)>;

    /// The preference that marks a download that got no answer: 1 while it stands, absent otherwise.
    static constexpr const char* PendingKey = "CloudCopyGuard.downloadPending";

    /// Whether the cloud copy is still owed. The backend uploads nothing while it is.
    static bool IsPending();

    /// The service must be `Tracked`. Once it is gone, an answer only sets or clears the mark.
    CloudCopyGuard(IPlayerProfileService& profiles, ProgressOf progressOf)
        : _profiles(profiles), _progressOf(std::move(progressOf)) {}

    /// Whether start-up asks for the cloud copy: a signed-in player with no local save, or with a copy still owed.
    bool MustRequest(bool hasLocalSave, bool isSignedIn) const { return isSignedIn && (!hasLocalSave || IsPending()); }

    /// Takes the answer to that request, before the profile loads. Answers whether the cloud copy is now held.
    bool TakeAnswer(const DownloadResult& answer) const;

    /// Asks the storage for the cloud copy, takes its answer and completes with `TakeAnswer`'s. An answer that comes
    /// after the token has called the wait off is still taken.
    Task<bool> RequestAsync(IStorage& storage, CancellationToken token) const;

    /// The folder where copies that lose, or cannot be read, are kept.
    static std::filesystem::path KeptFolder();

private:
    static void SetPending(bool pending);
    static void Keep(const Bytes& bytes, std::string_view label);
    void SetAsideInterimSave() const;

    Handle<IPlayerProfileService> _profiles;
    ProgressOf _progressOf;
};

}  // namespace Purrbit
