// The routine step of the frame: advances the running routines in the order in which they were started.
#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/connection.h"
#include "platform/runtime/routine.h"

namespace Platform {

/// A started routine. Stopping an empty or finished one does nothing; one that stops itself runs on to its next yield.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Link> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<Link> _run;
};

class RoutineScheduler {
public:
    RoutineScheduler();

    /// Runs the first step at once. The routine stops when `owner` is cleared. An error ends it and is logged.
    RoutineHandle Start(Routine routine, ConnectionSet& owner);

private:
    class Run;

    void AdvanceAll();

    std::vector<std::shared_ptr<Run>> _runs;
    Connection _everyFrame;
};

}  // namespace Platform
