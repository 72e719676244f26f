/*
 * Keeps two slots loaded through one loop: Cache queues CacheRoutine, which waits and asks for a
 * load, and the answer comes back through OnNews, which raises the slot's events and, after a
 * failure or a showing, calls Cache again. isLoading holds a slot to one load at a time, and
 * failuresInARow sets the pause. Beside the loop, DoubleCheckAdReady watches each slot and raises
 * its ready event.
 */
#include "game/services/adverts/appodeal_ads.h"

#include "game/services/service_text.h"
#include "platform/device/device.h"
#include "platform/runtime/log.h"

namespace Purrbit {

using What = AdvertNews::What;

void AppodealAds::Initialize() {
    // A repeated call only raises Initialized again; otherwise each slot would get a second
    // endless watching routine.
    if (!_isInitialized) {
        Adverts().Initialize({.appKey = _config.androidAppKey,
                              .kinds = {AdvertKind::Interstitial, AdvertKind::Rewarded},
                              .hasConsent = true});
        // The listeners are set before the first loads are asked for, so that no answer is missed.
        for (Slot* slot : {&_rewarded, &_interstitial}) {
            Adverts().SetListener(slot->kind, OnMainThread([this, slot](AdvertNews news) { OnNews(*slot, news); }));
        }
        Cache(_rewarded);
        Cache(_interstitial);
        StartRoutine(DoubleCheckAdReady(_rewarded));
        StartRoutine(DoubleCheckAdReady(_interstitial));
        _isInitialized = true;
    }
    Initialized.Raise(true);
}

void AppodealAds::Cache(Slot& slot) {
    if (Adverts().CanShow(slot.kind)) return;
    Enqueue([this, &slot] { StartRoutine(CacheRoutine(slot)); });
}

Routine AppodealAds::CacheRoutine(Slot& slot) {
    if (slot.isLoading) co_return;
    // Set before the waits, so that a second routine for the slot gives up even while this one is
    // only waiting. EndLoad clears it.
    slot.isLoading = true;
    // The pause after this grows by a second for each failure in a row: 3 s after three, 5 s after
    // five or more, none after a success.
    co_yield Wait::While([] { return !Device::IsOnline(); });
    // In real time, so that a game whose time stands still still loads its next advertisement.
    if (slot.failuresInARow > 0)
        co_yield Wait::RealSeconds(static_cast<float>(std::min(slot.failuresInARow, MaxSecondsWait)));
    Adverts().Cache(slot.kind);
}

Routine AppodealAds::DoubleCheckAdReady(Slot& slot) {
    const AdvertKind kind = slot.kind;
    while (true) {
        // The first report is therefore true; a slot that has nothing yet stays silent.
        co_yield Wait::Until([kind] { return Adverts().CanShow(kind); });
        slot.ready.Raise(true);
        co_yield Wait::While([kind] { return Adverts().CanShow(kind); });
        slot.ready.Raise(false);
    }
}

void AppodealAds::EndLoad(Slot& slot, bool loaded) {
    slot.isLoading = false;
    slot.failuresInARow = loaded ? 0 : slot.failuresInARow + 1;
}

void AppodealAds::OnNews(Slot& slot, AdvertNews news) {
    const bool isRewarded = slot.kind == AdvertKind::Rewarded;
    const auto report = [&slot] { slot.ready.Raise(Adverts().CanShow(slot.kind)); };
    switch (news.what) {
        case What::Loaded:
            Log::Info("{0}({1})", fmt::format("on{0}Loaded", slot.name), ServiceText::TrueOrFalse(false));
            EndLoad(slot, true);
            return report();
        case What::FailedToLoad:
            Log::Info("on{0}FailedToLoad()", slot.name);
            EndLoad(slot, false);
            report();
            // EndLoad has cleared isLoading by now; while it is set, CacheRoutine would leave
            // without loading.
            return Cache(slot);
        case What::Shown:
            // An interstitial answers as soon as it is on screen; a rewarded advertisement only when it closes.
            report();
            if (!isRewarded) slot.shown.Raise(true);
            return Cache(slot);
        case What::Finished: return report();
        // A rewarded advertisement closed early answers false. For an interstitial this is a
        // second true, after the one at Shown.
        case What::Closed: report(); return slot.shown.Raise(isRewarded ? news.finished : true);
        case What::ShowFailed:
        case What::Expired:
            report();
            slot.shown.Raise(false);
            return Cache(slot);
    }
}

}  // namespace Purrbit
