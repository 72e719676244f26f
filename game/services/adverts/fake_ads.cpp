#include "game/services/adverts/fake_ads.h"

#include "game/services/main_thread/routine_manager.h"

namespace Purrbit {
namespace {

/// How long a pretended advertisement shows, and how long the next one then takes to load, in real seconds.
constexpr float PretendSeconds = 3;

}  // namespace

void FakeAds::Slot::SetCanShow(bool value) {
    canShow = value;
    ready.Raise(value);
}

void FakeAds::Initialize() {
    _isInitialized = true;
    Initialized.Raise(true);
    for (Slot* slot : {&_banner, &_interstitial, &_rewarded}) slot->SetCanShow(true);
}

void FakeAds::Show(Slot& slot) {
    slot.SetCanShow(false);
    RoutineManager::Instance().StartRoutine(ShowRoutine(this, slot));
}

Routine FakeAds::ShowRoutine(Handle<FakeAds> self, Slot& slot) {
    co_yield Wait::RealSeconds(PretendSeconds);
    if (!self) co_return;
    slot.shown.Raise(true);
    co_yield Wait::RealSeconds(PretendSeconds);
    if (self) slot.SetCanShow(true);
}

}  // namespace Purrbit
