// The trusted clock. It asks a time server, and between answers counts on from the last confirmed time, so winding the
// device's clock gains nothing. Without a server it takes the device's time, at the start and whenever focus returns.
//
// It has a time from the moment it wakes. A "trigger" says that this time is as good as it will get for now.
#pragma once

#include <string>

#include "framework/client/core/time_cheat_prevention.h"
#include "game/services/clock/time_estimate.h"
#include "platform/container/contracts.h"
#include "platform/scene/component.h"

namespace Purrbit {

class TimeCheatPrevention final : public Component, public ITimeCheatPrevention {
public:
    using Interfaces = InterfaceList<ITimeCheatPrevention>;

    struct References {
        /// Answers a GET with the Unix time in seconds. Empty counts as offline.
        std::string urlTimespan;
        bool debugOutput = false;
        /// For how many seconds a trigger waits for the server.
        float callbackTimeout = 3;
    };

    /// At every trigger.
    Event<> CheatFreeTimeAvailable;
    /// The same, after it, for those who have no clock at hand.
    static Event<>& OnCheatFreeTimeAvailable();

    /// The active clock. A second one destroys its object as it wakes.
    static Handle<TimeCheatPrevention> Instance();

    explicit TimeCheatPrevention(References references) : _settings(std::move(references)) {}

    /// The active clock's time.
    DateTime GetDateTimeUTC() const override;
    /// Completes at the next trigger: in the next frame when offline, else at the server's answer or the time-out.
    Task<> InitializeAsync(CancellationToken token) override;

    /// True while the time goes back to nothing better than a reading of the device's clock in this run.
    bool IsUsingDeviceTime() const { return _usingDeviceTime; }

private:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    bool HasServer() const { return !_settings.urlTimespan.empty(); }
    bool CanReachServer() const;
    void Synchronize();
    /// Answers whether the estimate goes on from a stamp that this run has not taken from the device's clock.
    bool LoadEstimate();
    std::optional<TimeEstimate> FindStoredEstimate() const;
    void StoreEstimate() const;

    void RequestServerTime();
    Routine RequestRoutine();
    void AcceptAnswer(std::string_view body);

    void Trigger();
    void DebugLog(std::string_view message) const;

    References _settings;

    TimeEstimate _estimate;
    bool _usingDeviceTime = true;
    /// The stamp that this run took from the device's clock, until a server answers.
    std::optional<DateTime> _deviceReading;
    /// While it has, the server is not asked again.
    bool _hasServerTime = false;

    RoutineHandle _request;
    /// Seconds until another request may start, and from the start of that one to the next.
    double _retryTimer = 0;
    double _nextRetryDelay = 1;

    bool _triggerIsDue = false;
    /// Seconds until the trigger comes without an answer.
    std::optional<double> _triggerTimeout;
    /// The frame after a start or a return is a long one, and does not count against the timers.
    bool _skipFrame = true;
    std::optional<TaskSource<>> _initPromise;
};

}  // namespace Purrbit
