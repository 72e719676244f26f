/*
 * Keeps a running estimate of the UTC time, corrects it from a server and announces when it can be
 * used. `Synchronize` begins a round: it loads the estimate, sets the time-out and sends a
 * request. `Update` then counts the timers, repeats the request until an answer is accepted, and
 * calls `Trigger` when an answer, the time-out or the lack of a connection makes it due. The
 * active clock is shared through the engine, and the static members and other instances go by it.
 */
#include "game/services/clock/time_cheat_prevention.h"

#include <algorithm>
#include <chrono>

#include "framework/core/text/numbers.h"
#include "framework/engine/routines/routine_extensions.h"
#include "platform/device/device.h"
#include "platform/device/http_request.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

using namespace std::chrono_literals;

constexpr TimeSpan RequestTimeout = 3s;
/// Smaller answers are no time at all, and are passed over in silence.
constexpr int64_t LeastServerSeconds = 1000;
/// With an estimate to go on, the first trigger waits no longer than this for the server.
constexpr double EstimatedTriggerTimeout = 1.5;
constexpr double FirstRetryDelay = 1;
constexpr double LongestRetryDelay = 10;

// The engine holds this, not the component, so listeners can subscribe before a clock has woken.
struct ActiveClock {
    Handle<TimeCheatPrevention> clock;
    Event<> available;
};

ActiveClock& Active() {
    return Engine::Instance<ActiveClock>();
}

/// "1,234,567", whatever the locale.
std::string Grouped(int64_t seconds) {
    std::string digits = std::to_string(seconds < 0 ? -seconds : seconds);
    // For "1234567" the comma positions are 4 and then 1, and -2 ends the loop. The index is
    // signed because a text of one or two digits starts below zero.
    for (auto at = static_cast<ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return seconds < 0 ? "-" + digits : digits;
}

int64_t WholeSeconds(TimeSpan span) {
    return std::chrono::floor<std::chrono::seconds>(span).count();
}

}  // namespace

Event<>& TimeCheatPrevention::OnCheatFreeTimeAvailable() {
    return Active().available;
}

Handle<TimeCheatPrevention> TimeCheatPrevention::Instance() {
    return Engine::Exists() ? Active().clock : nullptr;
}

DateTime TimeCheatPrevention::GetDateTimeUTC() const {
    const Handle<TimeCheatPrevention> active = Instance();
    // Before a clock is active, an instance answers from its own estimate.
    return (active ? *active : *this)._estimate.Now();
}

Task<> TimeCheatPrevention::InitializeAsync(CancellationToken) {
    // A wait that has begun before ends at the same trigger.
    if (!_initPromise) _initPromise.emplace();
    // `Trigger` takes the promise away, so a call after it begins a new wait.
    const Task<> firstTrigger = _initPromise->GetTask();
    Synchronize();
    return firstTrigger;
}

void TimeCheatPrevention::Awake() {
    if (const Handle<TimeCheatPrevention> active = Instance(); active && active != this) {
        Object().Destroy();
        return;
    }
    // Comes before `LoadEstimate`, because `DebugLog` reads its setting from the active clock and
    // is silent without one.
    Active().clock = *this;
    Object().KeepAcrossScenes();
    // Those who ask before the start-up waits for the clock get the estimate, not the year 1.
    LoadEstimate();
}

void TimeCheatPrevention::Update() {
    if (Instance() != this) return;
    if (_triggerIsDue) Trigger();
    // The trigger above runs even in a skipped frame. Only the timers below are spared the long
    // delta.
    if (std::exchange(_skipFrame, false)) return;

    const double delta = Engine::Current().Timing().unscaledDelta;
    if (_triggerTimeout) {
        *_triggerTimeout -= delta;
        if (*_triggerTimeout <= 0) Trigger();
    }
    // A trigger does not end the retries. They go on until an answer has been accepted.
    if (_hasServerTime) return;
    _retryTimer -= delta;
    // While a request is still running, this call returns without touching the timer, so the next
    // request starts in the first frame after the running one has ended.
    if (_retryTimer <= 0) RequestServerTime();
}

void TimeCheatPrevention::OnApplicationFocus(bool focused) {
    if (!focused || Instance() != this) return;
    DebugLog("Refreshing cheat free time.");
    Synchronize();
}

bool TimeCheatPrevention::CanReachServer() const {
    return HasServer() && Device::IsOnline();
}

void TimeCheatPrevention::Synchronize() {
    // A time from before is no answer to this request.
    _hasServerTime = false;
    _triggerTimeout = _settings.callbackTimeout;
    const bool estimated = LoadEstimate();
    if (!CanReachServer()) {
        // Being offline only brings the trigger forward to the next update. With a server address
        // the request below is still sent, and an accepted answer triggers again.
        _triggerIsDue = true;
    } else if (estimated) {
        // The default of 3 seconds becomes 1.5, while a setting of 1 stays 1.
        _triggerTimeout = std::min(*_triggerTimeout, EstimatedTriggerTimeout);
    }
    RequestServerTime();
    _skipFrame = true;
}

bool TimeCheatPrevention::LoadEstimate() {
    TimeEstimate::DropIfOutdated();
    // With no server to correct it, an estimate would stick in the past after a reboot.
    if (!HasServer()) {
        DebugLog("This platform doesn't support time estimation (only Android and iOS) - using device time instead");
        // This reading is not stored, so each synchronisation takes the device's clock afresh.
        _estimate = TimeEstimate::StartingAt(Time::UtcNow());
        _usingDeviceTime = true;
        return false;
    }

    if (const std::optional<TimeEstimate> stored = FindStoredEstimate()) {
        _estimate = *stored;
        // A stamp that this run took from the device's clock is no better than the device's clock.
        _usingDeviceTime = _deviceReading == stored->confirmedUtc;
        DebugLog(
            fmt::format("Loading estimated offline timer. Seconds since boot: {} before {}. Last valid time stamp: "
                        "{} making it now: {}",
                        Grouped(WholeSeconds(Time::SinceBoot())), Grouped(WholeSeconds(stored->confirmedSinceBoot)),
                        stored->confirmedUtc.ToString(), _estimate.Now().ToString()));
        // False leaves `Synchronize` with the full time-out, since there is nothing better than
        // the device's clock to fall back on.
        return !_usingDeviceTime;
    }
    _estimate = TimeEstimate::StartingAt(Time::UtcNow());
    _usingDeviceTime = true;
    // Ticks are stored without rounding, so the stamp still equals this reading when the next
    // synchronisation loads it. That is how `LoadEstimate` recognises it.
    _deviceReading = _estimate.confirmedUtc;
    StoreEstimate();
    return false;
}

std::optional<TimeEstimate> TimeCheatPrevention::FindStoredEstimate() const {
    const std::optional<TimeEstimate> stored = TimeEstimate::Load();
    if (!stored) {
        DebugLog("No previously confirmed & saved time stamp. Initializing with system time.");
        return std::nullopt;
    }
    if (stored->IsFromEarlierBoot()) {
        DebugLog("Device was rebooted. Re-initializing with system time.");
        return std::nullopt;
    }
    return stored;
}

void TimeCheatPrevention::StoreEstimate() const {
    _estimate.Store();
    DebugLog(fmt::format("Saving unbiased time stamp for time estimation. Now: {} Seconds since last boot: {}",
                         _estimate.confirmedUtc.ToString(), Grouped(WholeSeconds(_estimate.confirmedSinceBoot))));
}

void TimeCheatPrevention::RequestServerTime() {
    if (!HasServer() || _request.IsRunning() || !Object().IsActiveInHierarchy()) return;
    // Each failure waits a second longer before the next request, up to a limit.
    _retryTimer = _nextRetryDelay;
    // The waits are 1, 2, 3 seconds and so on up to 10, and stay there until an accepted answer
    // sets the delay back to 1.
    _nextRetryDelay = std::min(_nextRetryDelay + 1, LongestRetryDelay);
    _request = RoutineExtensions::StartThrowingRoutine(*this, RequestRoutine());
}

Routine TimeCheatPrevention::RequestRoutine() {
    HttpRequest request(_settings.urlTimespan, RequestTimeout);
    while (!request.IsDone()) co_yield Wait::Frame();
    if (request.HasFailed()) {
        // Nothing else is needed on failure: the retry timer was set when the request started, and
        // `Update` counts it down.
        DebugLog(request.ErrorText());
    } else {
        AcceptAnswer(request.Body());
    }
}

void TimeCheatPrevention::AcceptAnswer(std::string_view body) {
    const std::optional<int64_t> seconds = Numbers::TryParse<int64_t>(body);
    // "999" ends here, while "abc" parses to nothing and reaches the logged case below. Both leave
    // `_hasServerTime` false, so the retries go on.
    if (seconds && *seconds < LeastServerSeconds) return;
    const std::optional<DateTime> utc = seconds ? DateTime::FromUnixSeconds(*seconds) : std::nullopt;
    if (!utc) {
        DebugLog("Invalid/No data received from server");
        return;
    }

    _hasServerTime = true;
    _estimate = TimeEstimate::StartingAt(*utc);
    DebugLog("Received server time: " + utc->ToString());
    StoreEstimate();
    _usingDeviceTime = false;
    // With no device reading left to match, `LoadEstimate` treats the stamp just stored as a real
    // estimate.
    _deviceReading.reset();
    _retryTimer = _nextRetryDelay = FirstRetryDelay;
    // Left to `Update` to carry out. An answer that comes after the time-out brings a further
    // trigger, so listeners learn of the corrected time.
    _triggerIsDue = true;
}

void TimeCheatPrevention::Trigger() {
    // Both are cleared before anyone is told, so a listener that starts a new synchronisation does
    // not have its trigger or time-out wiped.
    _triggerIsDue = false;
    _triggerTimeout.reset();
    // A listener that fails keeps neither the others nor the start-up waiting.
    RunGuarded([this] { CheatFreeTimeAvailable.Raise(); });
    RunGuarded([] { OnCheatFreeTimeAvailable().Raise(); });
    // The promise is taken out before it is completed, so code that resumes here and calls
    // `InitializeAsync` waits on a new one.
    if (const std::optional<TaskSource<>> promise = std::exchange(_initPromise, std::nullopt)) promise->SetResult();
}

void TimeCheatPrevention::DebugLog(std::string_view message) const {
    const Handle<TimeCheatPrevention> active = Instance();
    if (active && active->_settings.debugOutput) Log::Info("[Time Cheat Prevention] {}", message);
}

}  // namespace Purrbit
