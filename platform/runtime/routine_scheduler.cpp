#include "platform/runtime/routine_scheduler.h"

#include <optional>

#include "platform/runtime/engine.h"

namespace Platform {

class RoutineScheduler::Run final : public Link {
public:
    explicit Run(Routine routine) : _routine(std::move(routine)) {}

    void Advance() {
        if (!IsActive()) return;
        _advancing = true;
        bool waiting = false;
        RunGuarded([&] { waiting = Advance(*_routine); });
        _advancing = false;
        if (!waiting) Release();
        if (!IsActive()) _routine.reset();
    }

private:
    /// Steps `routine` until it has to wait (true) or ends (false).
    bool Advance(Routine& routine) {
        do {
            if (!IsActive()) return true;
            const Wait& wait = routine.Current();
            const bool waiting = wait.Nested() ? Advance(*wait.Nested()) : !wait.IsOver();
            if (waiting || !IsActive()) return true;
        } while (routine.Step());
        return false;
    }

    void OnCut() override {
        if (!_advancing) _routine.reset();
    }

    std::optional<Routine> _routine;
    bool _advancing = false;
};

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsActive();
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) run->Cut();
}

RoutineScheduler::RoutineScheduler()
    : _everyFrame(Engine::Current().On(FramePhase::Routines, [this] { AdvanceAll(); })) {}

RoutineHandle RoutineScheduler::Start(Routine routine, ConnectionSet& owner) {
    const auto run = std::make_shared<Run>(std::move(routine));
    _runs.push_back(run);
    owner.Add(Connection(run));
    Engine::Current().OwnCoroutine(Connection(run));
    run->Advance();
    return RoutineHandle(run);
}

void RoutineScheduler::AdvanceAll() {
    // By index: steps start routines, which have then had their turn.
    for (size_t i = 0, count = _runs.size(); i < count; ++i) _runs[i]->Advance();
    std::erase_if(_runs, [](const auto& run) { return !run->IsActive(); });
}

}  // namespace Platform
