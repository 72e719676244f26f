/*
 * Plays the part of an advertising kit, with scripted replies deciding which loads and shows
 * succeed. Cache puts a kind into the loaded set, Show takes it out and starts the countdown, and
 * RunFrame counts down until Close ends the showing. State changes happen on the main thread,
 * while listeners get their news through the worker.
 */
#include "platform/services/advert_service.h"

#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"
#include "platform/services/service_worker.h"

namespace Platform {
namespace {

using What = AdvertNews::What;

}  // namespace

AdvertService::AdvertService() {
    Own(Engine::Current().On(FramePhase::Input, [this] { RunFrame(); }));
}

void AdvertService::Cache(AdvertKind kind) {
    const Reply reply = Loads.Next();
    // A stalled load ends here, and no news of it is told.
    if (reply.stalls) return;
    const bool loads =
        reply.result.IsOk() && Device::IsOnline() && _settings.kinds.contains(kind) && kind != AdvertKind::Banner;
    const auto finish = [this, kind, loads] {
        if (loads) _loaded.insert(kind);
        Tell(kind, {loads ? What::Loaded : What::FailedToLoad});
    };
    Worker().PostToMain(finish, reply.delay);
}

void AdvertService::Show(AdvertKind kind) {
    const Reply reply = Shows.Next();
    // The erase comes first in the condition, so a loaded advertisement is used up even when the
    // reply fails or stalls.
    const bool shows = _loaded.erase(kind) > 0 && reply.result.IsOk() && !reply.stalls;
    // Whether another advertisement is showing is tested only after the delay, since one may have
    // appeared in the meantime.
    const auto finish = [this, kind, shows] { shows && !_showing ? Appear(kind) : Tell(kind, {What::ShowFailed}); };
    Worker().PostToMain(finish, reply.stalls ? ShowTimeout : reply.delay);
}

void AdvertService::Expire(AdvertKind kind) {
    if (_loaded.erase(kind) > 0) Tell(kind, {What::Expired});
}

void AdvertService::Close() {
    if (!_showing || !_showing->CanClose()) return;
    Tell(_showing->kind, {What::Closed, _showing->IsFinished()});
    // Reset after the news, which still reads the showing, and before the event, whose subscribers
    // must find none.
    _showing.reset();
    Engine::Current().SetSuspended(false);
    ShowingChanged.Raise();
}

void AdvertService::Appear(AdvertKind kind) {
    const double seconds = kind == AdvertKind::Rewarded ? RewardedSeconds : InterstitialSeconds;
    _showing = {kind, seconds, seconds};
    _appearedInFrame = Time::Frame();
    // Not one more step of the game under it: it hears of the advertisement when it is back.
    Engine::Current().SetSuspended(true);
    Tell(kind, {What::Shown});
    ShowingChanged.Raise();
}

void AdvertService::RunFrame() {
    if (!_showing) return;
    // A back press of the frame in which it appeared was meant for the game.
    if (Time::Frame() > _appearedInFrame && Input::IsBackHeld() && _showing->CanClose()) return Close();

    if (!_showing->IsFinished()) {
        // Clamped at 0, where IsFinished turns true. The next frame then skips this block, so
        // `Finished` is told once.
        _showing->secondsLeft = std::max(_showing->secondsLeft - Time::UnscaledDelta(), 0.0);
        if (_showing->IsFinished() && _showing->kind == AdvertKind::Rewarded) Tell(_showing->kind, {What::Finished});
    }
    ShowingChanged.Raise();
}

void AdvertService::Tell(AdvertKind kind, AdvertNews news) {
    // The bound call holds its own copy of the listener, so replacing the listener doesn't affect
    // news already posted.
    if (const Listener& listener = _listeners[kind]) Worker().Post(std::bind_front(listener, news));
}

AdvertService& Adverts() {
    return Engine::Instance<AdvertService>();
}

}  // namespace Platform
