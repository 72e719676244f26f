/*
 * Measures play time and counts sessions, working on figures in memory and keeping the lasting
 * ones in stored values. Awake registers the component as the engine's running timer, and Begin
 * then supplies the clock and opens the first session. From there Update adds up the time, while
 * pauses close and reopen sessions. The total play time is loaded when a session starts and stored
 * only when it ends.
 */
#include "game/services/analytics/analytics_timer_service.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "game/services/service_text.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

struct RunningTimer {
    Handle<AnalyticsTimerService> instance;
};

const std::string& Tag() {
    static const std::string tag = ServiceText::Tag("AnalyticsTimerService");
    return tag;
}

/// A damaged entry must not stop the launch: it is dropped, and counts as 0 from then on.
template <class T>
T Read(StoredValue<T>& value) {
    try {
        return value.Value();
    } catch (const FormatError&) {
        value.Clear();
        Log::Warning("[{}] A damaged value is read as 0.", Tag());
        return T{};
    }
}

/// Truncates, and keeps to the range of `int` whatever the store held.
int WholeNumber(double value) {
    // Tested first, because a clamp lets NaN through and converting NaN to int is undefined.
    if (std::isnan(value)) return 0;
    // The clamp comes before the cast, which is undefined outside the range of int: 59.9 gives 59,
    // and 3e9 gives 2147483647.
    return static_cast<int>(std::clamp(std::trunc(value), double{std::numeric_limits<int>::min()},
                                       double{std::numeric_limits<int>::max()}));
}

int WholeNumber(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t WholeMinutes(TimeSpan span) {
    return std::chrono::duration_cast<std::chrono::minutes>(span).count();
}

}  // namespace

Handle<AnalyticsTimerService> AnalyticsTimerService::Instance() {
    const auto* running = Engine::FindInstance<RunningTimer>();
    return running ? running->instance : nullptr;
}

void AnalyticsTimerService::Awake() {
    Engine::Instance<RunningTimer>().instance = *this;
    Object().KeepAcrossScenes();
    _interval = MinutesInDay;
    Log::Info("[{}] SetDayInterval {}", Tag(), _interval);
}

void AnalyticsTimerService::Begin(ITimeCheatPrevention& clock) {
    Log::Info("[{}] Begin", Tag());
    _timeCheatPrevention = &clock;
    // Written on the first run only, as 0 means unknown. It must precede StartSession, whose day
    // report gives up while the date is 0.
    if (Read(_firstRunDate) == 0) _firstRunDate.SetValue(Now().ticks);
    _isInitialized = true;
    StartSession();
    ReportMinutes();
}

void AnalyticsTimerService::Shutdown() {
    Finish();
    Object().Destroy();
}

void AnalyticsTimerService::OnDestroy() {
    // Shutdown has already cleared the instance when the object is destroyed, so Finish does not
    // run twice. This call covers an object destroyed without Shutdown.
    if (Instance() == this) Finish();
}

void AnalyticsTimerService::Finish() {
    Log::Info("[{}] Shutdown", Tag());
    // Ends the session while Instance still finds this timer, so a listener that asks the manager
    // for the session count gets the real figure and not 0.
    EndSession();
    _isInitialized = false;
    if (Instance() == this) Engine::Instance<RunningTimer>().instance = nullptr;
}

int AnalyticsTimerService::SessionCount() const {
    // An entry of another kind reads as absent, so this one is never damaged.
    return _sessionsNum.Value();
}

void AnalyticsTimerService::Update() {
    if (!_isInitialized || !_isSessionActive) return;
    const double now = Time::Real();
    _totalTime += now - _prevTime;
    _prevTime = now;
    ReportMinutes();
}

void AnalyticsTimerService::OnApplicationPause(bool paused) {
    if (!_isInitialized) return;
    if (paused) {
        EndSession();
    } else {
        StartSession();
    }
}

void AnalyticsTimerService::StartSession() {
    if (_isSessionActive) return;
    Log::Info("[{}] Start", Tag());
    // Taken afresh at each start; otherwise the next Update would add the whole pause to the play
    // time.
    _prevTime = Time::Real();
    _totalTime = Read(_totalTimeStorage);
    _lastSessionTime = Read(_lastSessionTimeStorage);

    // A device that never ended a session counts from the year 1, so its first session always counts.
    if (WholeMinutes(Now() - DateTime{_lastSessionTime}) >= MinSessionPauseMin) {
        // Minutes are truncated, so a pause of 4:59 counts as 4 and leaves the number alone, while
        // 5:00 adds one. A clock that went back gives a negative span and adds nothing.
        _sessionsNum.SetValue(Read(_sessionsNum) + 1);
        ReportDays();
    }

    _isSessionActive = true;
    // Comes last, so listeners already see the session as active and the new count in place.
    if (SessionChanged) SessionChanged(true);
}

void AnalyticsTimerService::EndSession() {
    if (!_isSessionActive) return;
    Log::Info("[{}] End", Tag());
    _totalTimeStorage.SetValue(_totalTime);
    _lastSessionTimeStorage.SetValue(Now().ticks);

    _isSessionActive = false;
    if (SessionChanged) SessionChanged(false);
}

void AnalyticsTimerService::ReportMinutes() {
    const int minutes = WholeNumber(_totalTime / SecondsPerMinute);
    // Each whole minute is reported once: 150 seconds give 2, and nothing more follows until 180.
    // Minute 0 of a new device equals the stored default and is not reported.
    if (minutes >= MaxTrackingMinutes || minutes == Read(_lastReportedMinutes)) return;

    // Stored before the handler runs, so a handler that throws is not called again for the same
    // minute.
    _lastReportedMinutes.SetValue(minutes);
    const int sessions = SessionCount();
    if (OnMinutePassed) OnMinutePassed(minutes, sessions);
    Log::Info(">>>{} OnMinutePassed minutes = {} sessionsNum = {}", Tag(), minutes, sessions);
}

void AnalyticsTimerService::ReportDays() {
    const int64_t firstRun = Read(_firstRunDate);
    if (firstRun == 0) return;
    // Days are full 24-hour spans since the first run, not calendar days: 2879 minutes / 1440 give
    // 1, and 2880 give 2.
    const int days = WholeNumber(WholeMinutes(Now() - DateTime{firstRun}) / _interval);
    // Only a higher day passes, so a clock that went back repeats nothing. After an absence from
    // day 1 to day 4, day 4 alone is reported.
    if (days <= Read(_lastReportedDay)) return;

    _lastReportedDay.SetValue(days);
    const int totalMinutes = WholeNumber(_totalTime / SecondsPerMinute);
    const int sessions = SessionCount();
    if (OnDayPassed) OnDayPassed(days, totalMinutes, sessions);
    Log::Info(">>> {} OnDayPassed daysSpent = {} totalTimeStorage = {} sessionsNum = {}", Tag(), days, totalMinutes,
              sessions);
}

DateTime AnalyticsTimerService::Now() const {
    if (!_timeCheatPrevention) throw StateError("The session timer has not begun.");
    return _timeCheatPrevention->GetDateTimeUTC();
}

}  // namespace Purrbit
