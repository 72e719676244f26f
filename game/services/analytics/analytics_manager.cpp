/*
 * Hands events to a list of reporters and relays the session state of a timer component.
 * Initialize creates the timer, whose callback leads to OnSessionChanged; that tells the session
 * reporters first and the subscribers after them. Events take a separate path through LogEvent,
 * which writes them to the log and then calls the reporters one by one. The reporters are held as
 * plain pointers, so they must outlive the manager's use of them.
 */
#include "game/services/analytics/analytics_manager.h"

#include <fmt/ranges.h>

#include "game/services/analytics/analytics_timer_service.h"
#include "game/services/service_text.h"
#include "platform/runtime/tasks.h"
#include "platform/runtime/type_name.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

constexpr const char* TimerObjectName = "_AnalyticsTimerService";

const std::string& Tag() {
    static const std::string tag = ServiceText::Tag("Analytics");
    return tag;
}

}  // namespace

AnalyticsManager::AnalyticsManager(std::vector<IAnalyticsReporter*> analyticsReporters,
                                   std::vector<ISessionReporter*> sessionReporters,
                                   ITimeCheatPrevention& timeCheatPrevention)
    : _analyticsReporters(std::move(analyticsReporters)),
      _sessionReporters(std::move(sessionReporters)),
      _timeCheatPrevention(timeCheatPrevention) {}

void AnalyticsManager::Initialize() {
    auto& timer = SceneObject::Create(TimerObjectName).AddComponent<AnalyticsTimerService>();
    // Assigned before Begin, which starts the first session and calls this before it returns; set
    // later, the reporters would miss that start. The handle turns the call into nothing once the
    // manager is gone.
    timer.SessionChanged = [self = Handle<AnalyticsManager>(this)](bool active) {
        if (self) self->OnSessionChanged(active);
    };
    timer.Begin(_timeCheatPrevention);
}

// Shutdown comes back into OnSessionChanged with false before it returns, if a session is active.
// It also clears the running instance, so a second Dispose finds no timer.
void AnalyticsManager::Dispose() {
    // The last session ends here, while the clock, the preferences and the reporters are all still there.
    if (const Handle<AnalyticsTimerService> timer = AnalyticsTimerService::Instance()) timer->Shutdown();
}

int AnalyticsManager::SessionCount() const {
    const Handle<AnalyticsTimerService> timer = AnalyticsTimerService::Instance();
    return timer ? timer->SessionCount() : 0;
}

void AnalyticsManager::AddSessionChanged(const Tracked* owner, std::function<void(bool)> handler) {
    if (!handler) return;
    // Passed as a copy and not moved, because the handler is called once more below with the
    // current state.
    _sessionChanged.Subscribe(owner, handler);
    handler(_isSessionActive);
}

void AnalyticsManager::OnSessionChanged(bool active) {
    Log::Info("[{}] SessionChanged active={}", Tag(), ServiceText::TrueOrFalse(active));
    // Stored before anyone is told, so a handler added during the calls below hears the new state
    // at once.
    _isSessionActive = active;
    for (ISessionReporter* reporter : _sessionReporters) {
        if (active) {
            reporter->SessionStart();
        } else {
            reporter->SessionEnd();
        }
    }
    _sessionChanged.Raise(active);
}

Task<> AnalyticsManager::InitializeAsync(CancellationToken token) {
    std::vector<std::string> names;
    names.reserve(_analyticsReporters.size());
    for (IAnalyticsReporter* reporter : _analyticsReporters) names.push_back(ShortTypeName(typeid(*reporter)));
    Log::Info("[{}] Initializing: {}", Tag(), fmt::join(names, ","));

    std::vector<Task<>> started;
    started.reserve(_analyticsReporters.size());
    // Every start is requested before the wait below, so the waits overlap: two reporters that
    // need three seconds each take about three together, not six.
    for (IAnalyticsReporter* reporter : _analyticsReporters) started.push_back(reporter->InitializeAsync(token));
    co_await Tasks::WhenAll(std::move(started));
    Log::Info("[{}] Initialization OK", Tag());
}

void AnalyticsManager::LogEvent(const std::string& name, AnalyticsParameters parameters) {
    std::vector<std::string> texts;
    texts.reserve(parameters.size());
    for (const IAnalyticsParameter* parameter : parameters) texts.push_back(parameter->ToString());
    Log::Info("[{}] {} {}", Tag(), name, fmt::join(texts, ","));

    for (IAnalyticsReporter* reporter : _analyticsReporters) reporter->LogEvent(name, parameters);
}

}  // namespace Purrbit
