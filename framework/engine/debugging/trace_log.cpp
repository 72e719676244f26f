/*
 * Writes a developer's traces to the log. `PrintCall` rebuilds a readable call from the signature
 * and the parameter names that the macro has captured. The stopwatches are kept by message in one
 * map got from the engine; `Start` makes or resumes one, and `Pause` and `Stop` both go through
 * `Halt`, which adds up the running time.
 */
#include "framework/engine/debugging/trace_log.h"

#include <map>
#include <optional>

#include "platform/runtime/engine.h"

namespace Quorvel::TraceLog {
namespace {

struct Stopwatch {
    TimeSpan elapsed{};
    // Set only while the stopwatch runs; that stretch is not yet part of `elapsed`.
    std::optional<TimeSpan> runningSince;
};

struct Timers {
    std::map<std::string, Stopwatch> byMessage;
};

/// The stopwatch, paused; null, and an error line, when there is none.
Stopwatch* Halt(const std::string& message) {
    auto& timers = Engine::Instance<Timers>().byMessage;
    const auto found = timers.find(message);
    if (found == timers.end()) {
        Log::Error("Timer with message '{}' not found", message);
        return nullptr;
    }
    Stopwatch& timer = found->second;
    // The exchange clears the start as it reads it, so a second pause adds nothing.
    if (const auto since = std::exchange(timer.runningSince, {}))
        timer.elapsed += Engine::Current().Clock().Steady() - *since;
    return &timer;
}

/// The class or namespace that the function is declared in, without template arguments; none for an unnamed one.
std::string_view OwnerOf(const CallSite& site) {
    const size_t end = site.signature.find(fmt::format("::{}(", site.function));
    if (end == std::string_view::npos) return {};
    std::string_view owner = site.signature.substr(0, end);
    // Counts brackets from the right, so nested arguments go as a whole: `Box<List<int>>` becomes
    // `Box`.
    for (int depth = 0; !owner.empty() && (depth > 0 || owner.back() == '>'); owner.remove_suffix(1)) {
        depth += (owner.back() == '>') - (owner.back() == '<');
    }
    // `void Game::Door` gives `Door`. Without a separator, `npos` + 1 wraps to 0 and keeps the
    // whole text.
    return owner.substr(owner.find_last_of(": *&)") + 1);
}

}  // namespace

void Detail::PrintCall(const CallSite& site, const std::vector<std::string>& arguments) {
    std::string names(site.parameterNames);
    std::erase(names, ' ');

    std::vector<std::string> pairs;
    for (const auto name : names | std::views::split(',')) {
        // The count of pairs so far is the index of the next argument. Names are split at every
        // comma, so an argument must not contain one.
        pairs.push_back(fmt::format("{} = {}", std::string_view(name.begin(), name.end()), arguments.at(pairs.size())));
    }
    const std::string_view owner = OwnerOf(site);
    const std::string list = pairs.empty() ? "" : fmt::format(" {} ", fmt::join(pairs, ", "));
    Log::Info("{}{}{}({})", owner, owner.empty() ? "" : ".", site.function, list);
}

void Start(const std::string& message) {
    Stopwatch& timer = Engine::Instance<Timers>().byMessage[message];
    // Starting a stopwatch that already runs keeps its first start.
    if (!timer.runningSince) timer.runningSince = Engine::Current().Clock().Steady();
}

void Pause(const std::string& message) {
    Halt(message);
}

void Stop(const std::string& message) {
    const Stopwatch* timer = Halt(message);
    if (!timer) return;
    Log::Info("{} : {}ms", message, std::chrono::floor<std::chrono::milliseconds>(timer->elapsed).count());
    // Comes last, because `timer` points into this map.
    Engine::Instance<Timers>().byMessage.erase(message);
}

}  // namespace Quorvel::TraceLog
