/*
 * Collects what is fed in `_next` and shows readers `_current`, a copy taken once a frame, so that
 * all readers in a frame see the same input. The feeding functions look at `_next` to keep presses
 * and releases paired, while the reading ones go through `ThisFrame`. Back presses are only
 * counted, and are handed out one per frame.
 */
#include "platform/device/input.h"

#include <vector>

#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"

namespace Platform::Input {
namespace {

using Kind = PointerEvent::Kind;

struct Snapshot {
    std::vector<PointerEvent> events;
    Vector2 position{0, 0};
    bool held = false;
    bool back = false;
};

class Queue {
public:
    // Takes the snapshot even in a frame when nobody reads the input, so events do not pile up
    // into a later one.
    Queue() : _everyFrame(Engine::Current().On(FramePhase::Input, [this] { ThisFrame(); })) {}

    /// The frame's first reader takes the snapshot, so the order of the input phase's steps does not matter.
    const Snapshot& ThisFrame() {
        // The exchange stores the new frame number and gives the old one, so the two differ only
        // at the first call in a frame.
        if (std::exchange(_frame, Time::Frame()) != Time::Frame()) {
            _current = _next;
            _current.back = _backPresses > 0;
            // Two presses between frames make `back` true in the next two frames and false in the
            // third.
            _backPresses = std::max(_backPresses - 1, 0);
            // Only the events are cleared. Position and `held` stay, since they carry on into
            // later frames.
            _next.events.clear();
        }
        return _current;
    }

    const Snapshot& Next() const { return _next; }

    void Add(const PointerEvent& event) {
        _next.events.push_back(event);
        _next.position = event.position;
        if (event.kind == Kind::Down) _next.held = true;
        if (event.kind == Kind::Up || event.kind == Kind::Cancel) _next.held = false;
    }

    void AddBackPress() { ++_backPresses; }

private:
    Snapshot _current;
    Snapshot _next;
    int _backPresses = 0;
    int64_t _frame = Time::Frame();
    Connection _everyFrame;
};

Queue& GetQueue() {
    return Engine::Instance<Queue>();
}

bool Happened(Kind kind) {
    return std::ranges::any_of(PointerEvents(), [kind](const PointerEvent& event) { return event.kind == kind; });
}

}  // namespace

// The span points into the snapshot and is good only until a later frame replaces it.
std::span<const PointerEvent> PointerEvents() {
    return GetQueue().ThisFrame().events;
}

Vector2 PointerPosition() {
    return GetQueue().ThisFrame().position;
}

bool IsPointerHeld() {
    return GetQueue().ThisFrame().held;
}

bool WasPointerPressed() {
    return Happened(Kind::Down);
}

bool WasPointerReleased() {
    return Happened(Kind::Up);
}

bool IsBackHeld() {
    return GetQueue().ThisFrame().back;
}

void PressPointer(Vector2 position) {
    // Ends a press that is still held, so that two `Down` events never follow each other without
    // an end between them.
    CancelPointer();
    GetQueue().Add({Kind::Down, position});
}

void MovePointer(Vector2 position) {
    GetQueue().Add({Kind::Move, position});
}

void ReleasePointer(Vector2 position) {
    // Asks `Next`, which already knows a press fed a moment ago; `Tap` depends on this. A release
    // after a cancel finds nothing held and is dropped.
    if (GetQueue().Next().held) GetQueue().Add({Kind::Up, position});
}

void CancelPointer() {
    Queue& queue = GetQueue();
    if (queue.Next().held) queue.Add({Kind::Cancel, queue.Next().position});
}

void Tap(Vector2 position) {
    PressPointer(position);
    ReleasePointer(position);
}

void TurnWheel(Vector2 position, Vector2 notches) {
    GetQueue().Add({Kind::Wheel, position, notches});
}

void PressBack() {
    GetQueue().AddBackPress();
}

}  // namespace Platform::Input
