/*
 * Runs the frame phases and owns the instances that are looked up by type. Update advances the
 * timing and then raises the phases before Draw, which the caller raises separately. Each type has
 * a slot number that indexes the instance table, and a second list remembers the order of creation
 * for the shutdown. Event handlers run guarded, so an exception in one does not stop the frame,
 * the quit or the destructor.
 */
#include "platform/runtime/engine.h"

#include <algorithm>

#include "platform/runtime/errors.h"
#include "platform/runtime/type_name.h"

namespace Platform {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(const IClock& clock, std::unique_ptr<IRandomSource> random) : _clock(clock), _random(std::move(random)) {
    if (current) throw StateError("Another engine is still running.");
    current = this;
    _timing.engineStart = _timing.frameStart = clock.Steady();
}

Engine::~Engine() {
    // Coroutines go first, while the instances they may use still live, and again after the
    // events, whose handlers may have started more.
    _coroutines.Clear();
    RunGuarded([this] { ShuttingDown.Raise(); });
    if (_hasQuit) RunGuarded([this] { Flushing.Raise(); });
    _coroutines.Clear();
    // Checked anew each time, because a destructor may create another instance, which is then
    // destroyed next.
    while (!_creationOrder.empty()) {
        const size_t slot = _creationOrder.back();
        _creationOrder.pop_back();
        // The slot is emptied before the destructor runs, so a lookup from inside it finds nothing
        // instead of a half-destroyed object.
        std::exchange(_slots[slot], nullptr).reset();
        _coroutines.Clear();
    }
    // Cleared last, so that the destructors above can still reach the engine.
    current = nullptr;
}

bool Engine::Exists() {
    return current != nullptr;
}

Engine& Engine::Current() {
    if (!current) throw StateError("No engine is running.");
    return *current;
}

Connection Engine::On(FramePhase phase, std::function<void()> step) {
    return _phases.at(static_cast<size_t>(phase)).Subscribe([step = std::move(step)] { RunGuarded(step); });
}

void Engine::Update() {
    if (std::exchange(_inFrame, true)) throw StateError("A frame cannot start inside a frame.");
    AdvanceTime();
    // Remembers how the frame began. If the game is suspended during Update, the phases Tick to
    // Destroy are skipped and Present still runs; if a suspension is lifted during Input, the rest
    // of the frame is skipped as before.
    const bool suspended = _suspended;
    for (size_t phase = 0; phase < static_cast<size_t>(FramePhase::Draw); ++phase) {
        if (suspended || _suspended) {
            // A suspension that begins in this frame holds from its next phase: what covers the game is never drawn
            // over a step of it. One that ends shows from the next frame, so the game never sees the input that ended
            // it.
            if (!suspended) _timing.delta = 0;
            if (phase != static_cast<size_t>(FramePhase::Input) && phase != static_cast<size_t>(FramePhase::Present))
                continue;
        }
        _phases[phase].Raise();
    }
    _inFrame = false;
}

void Engine::Draw() {
    _phases[static_cast<size_t>(FramePhase::Draw)].Raise();
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    RunGuarded([&] { PauseChanged.Raise(paused); });
    // Comes after the handlers of the pause, so that what they write is flushed too.
    if (paused) RunGuarded([this] { Flushing.Raise(); });
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) RunGuarded([&] { FocusChanged.Raise(focused); });
}

void Engine::Quit() {
    _quitRequested = true;
    // The flag is set before the events, so a handler that calls Quit again does not repeat them.
    if (std::exchange(_hasQuit, true)) return;
    RunGuarded([this] { Quitting.Raise(); });
    RunGuarded([this] { Flushing.Raise(); });
}

size_t Engine::NewSlot() {
    // Counts for the whole process and not per engine, so a type keeps its slot when a new engine
    // starts.
    static size_t count = 0;
    return count++;
}

void Engine::ThrowNotInstalled(const std::type_info& type) {
    throw StateError(TypeName(type) + " is not installed in the engine.");
}

void Engine::Store(size_t slot, const std::type_info& type, std::shared_ptr<void> instance) {
    if (Find(slot)) throw StateError(TypeName(type) + " is already installed in the engine.");
    // Slots may be filled in any order: storing slot 5 in a table of 3 grows it to 6 and leaves
    // the gap null. The maximum keeps a low slot from shrinking the table.
    _slots.resize(std::max(_slots.size(), slot + 1));
    _slots[slot] = std::move(instance);
    _creationOrder.push_back(slot);
}

void Engine::AdvanceTime() {
    const TimeSpan previousStart = std::exchange(_timing.frameStart, _clock.Steady());
    // A stall of 2 seconds counts as 0.1, and at a scale of 0.5 it moves scaled time by 0.05. The
    // frame start keeps the real time, so the lost part is not made up later.
    _timing.unscaledDelta = std::min(ToSeconds(_timing.frameStart - previousStart), LongestFrame);
    _timing.delta = _suspended ? 0 : _timing.unscaledDelta * _timing.scale;
    _timing.unscaledNow += _timing.unscaledDelta;
    _timing.now += _timing.delta;
    ++_timing.frame;
}

}  // namespace Platform
