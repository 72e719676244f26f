// The session timer: it counts the sessions of this device, the play time of all of them, the whole minutes of play
// in the first hour and the whole days since the first run. Its figures live in the preference store, so they outlive
// a lost or replaced profile. A pause ends a session and a return starts one; it counts as a new session only after a
// pause of five minutes or more.
//
// The analytics manager makes the one timer when the project's container initialises. Times of day come from the
// trusted clock, durations of play from the engine's real time, so time spent paused never counts.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/client/core/time_cheat_prevention.h"
#include "framework/engine/settings/stored_value.h"
#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Purrbit {

class AnalyticsTimerService final : public Component {
public:
    static constexpr int SecondsPerMinute = 60;
    /// A return after a shorter pause goes on with the same session.
    static constexpr int MinSessionPauseMin = 5;
    static constexpr int MinutesInDay = 1440;
    /// Minutes of play are reported below this, and no more after it.
    static constexpr int MaxTrackingMinutes = 60;

    using MinutePassedHandler = std::function<void(int minutes, int sessions)>;
    using DayPassedHandler = std::function<void(int day, int totalMinutes, int sessions)>;

    /// Nobody in the game listens to these two.
    MinutePassedHandler OnMinutePassed;
    DayPassedHandler OnDayPassed;
    /// True when a session starts, false when it ends.
    std::function<void(bool active)> SessionChanged;

    /// The running timer of this engine; it tests false before the first one wakes and after its shutdown.
    static Handle<AnalyticsTimerService> Instance();

    /// Once, right after creation: starts counting, and with it the first session. The clock must outlive the timer's
    /// shutdown.
    void Begin(ITimeCheatPrevention& clock);
    /// Ends the running session, and destroys the timer's object.
    void Shutdown();

    /// Sessions counted on this device so far.
    int SessionCount() const;
    bool IsSessionActive() const { return _isSessionActive; }

private:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    void StartSession();
    void EndSession();
    /// The shutdown, but for the object's destruction.
    void Finish();
    void ReportMinutes();
    void ReportDays();
    DateTime Now() const;

    ITimeCheatPrevention* _timeCheatPrevention = nullptr;

    /// UTC ticks of the first run; 0 until it is known.
    StoredValue<int64_t> _firstRunDate{"AnalyticsTimerService.firstRunDate", 0};
    /// Seconds of play up to the end of the last session.
    StoredValue<double> _totalTimeStorage{"AnalyticsTimerService.totalTime", 0};
    StoredValue<int> _lastReportedMinutes{"AnalyticsTimerService.lastReportedMinutes", 0};
    StoredValue<int> _sessionsNum{"AnalyticsTimerService.numSessions", 0};
    StoredValue<int> _lastReportedDay{"AnalyticsTimerService.lastReportedDay", 0};
    /// UTC ticks of the end of the last session; 0 until the first has ended.
    StoredValue<int64_t> _lastSessionTimeStorage{"AnalyticsTimerService.lastSessionTimeStorage", 0};

    /// Seconds of play, the running session included.
    double _totalTime = 0;
    /// The engine's real time at the last count, in seconds. A float would lose whole frames within days.
    double _prevTime = 0;
    /// UTC ticks, as read at the start of the running session.
    int64_t _lastSessionTime = 0;
    bool _isSessionActive = false;
    bool _isInitialized = false;
    /// Minutes in a day.
    int _interval = MinutesInDay;
};

}  // namespace Purrbit
