// Loads and shows full-screen advertisements. Reach it with `Adverts()`, on the main thread.
//
// The game is suspended while one shows. What the player then sees is `AdvertPlaceholder`; an engine without that has
// only `Showing` and `Close`.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/runtime/event.h"
#include "platform/services/reply_script.h"

namespace Platform {

/// The values are the codes by which advertising kits know the kinds.
enum class AdvertKind { Interstitial = 3, Banner = 8, Rewarded = 128 };

struct AdvertNews {
    /// `Finished` comes when a rewarded advertisement has been watched to its end.
    enum class What { Loaded, FailedToLoad, Shown, ShowFailed, Finished, Closed, Expired };

    What what = What::Loaded;
    /// With `Closed`: it was watched to its end.
    bool finished = false;

    bool operator==(const AdvertNews&) const = default;
};

struct AdvertSettings {
    std::string appKey;
    /// No other kind loads, and a banner never does.
    std::set<AdvertKind> kinds;
    bool hasConsent = false;
};

struct AdvertShowing {
    AdvertKind kind;
    double seconds;
    double secondsLeft;

    bool IsFinished() const { return secondsLeft <= 0; }
    /// A rewarded advertisement may be given up; an interstitial must be sat out.
    bool CanClose() const { return kind == AdvertKind::Rewarded || IsFinished(); }
};

class AdvertService final : public Tracked {
public:
    using Listener = std::function<void(AdvertNews)>;

    static constexpr double InterstitialSeconds = 3;
    static constexpr double RewardedSeconds = 5;
    /// A show that stalls fails after this long.
    static constexpr std::chrono::seconds ShowTimeout{5};

    /// On the main thread: in every frame of a showing, and once more when it is over.
    Event<> ShowingChanged;
    ReplyScript Loads;
    ReplyScript Shows;

    AdvertService();

    /// Nothing loads by itself: ask with `Cache`.
    void Initialize(AdvertSettings settings) { _settings = std::move(settings); }
    const AdvertSettings& Settings() const { return _settings; }
    /// The listener is called on the worker thread.
    void SetListener(AdvertKind kind, Listener listener) { _listeners[kind] = std::move(listener); }

    /// Ends in `Loaded` or `FailedToLoad`.
    void Cache(AdvertKind kind);
    bool CanShow(AdvertKind kind) const { return _loaded.contains(kind); }
    /// Uses the loaded advertisement up before it returns. Ends in `Closed` or `ShowFailed`, always.
    void Show(AdvertKind kind);
    /// Drops a loaded advertisement, as if it had grown stale.
    void Expire(AdvertKind kind);

    const std::optional<AdvertShowing>& Showing() const { return _showing; }
    /// What the close button and the back key do: nothing, unless the showing can be closed.
    void Close();

private:
    void Appear(AdvertKind kind);
    void RunFrame();
    void Tell(AdvertKind kind, AdvertNews news);

    AdvertSettings _settings;
    std::map<AdvertKind, Listener> _listeners;
    std::set<AdvertKind> _loaded;
    std::optional<AdvertShowing> _showing;
    int64_t _appearedInFrame = 0;
};

AdvertService& Adverts();

}  // namespace Platform
