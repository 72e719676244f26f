// The object that owns everything and runs the frames. There is one at a time, and all that is reached as a static
// instance lives in it (`Engine::Instance`), so a game can be quit and started again in one process.
#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/event.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"

namespace Platform {

/// The steps of a frame, in order.
enum class FramePhase {
    Physics,
    Input,
    Start,
    Update,
    Tick,
    Tasks,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Destroy,
    /// For what shows the finished frame and must go on when nothing is drawn: layout, particles, sound.
    Present,
    Draw,
};

/// Read through the functions of `Time`.
struct FrameTiming {
    TimeSpan engineStart{};
    TimeSpan frameStart{};
    int64_t frame = 0;
    float scale = 1;
    double delta = 0;
    double unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
};

class Engine {
public:
    /// After a stall a frame counts as this many seconds and no more.
    static constexpr double LongestFrame = 0.1;

    /// True on going to the background, false on coming back.
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    Event<> Quitting;
    /// After a pause or the quit has been handled, and after the shutdown that follows a quit: the process may be
    /// killed next, so write out what is buffered.
    Event<> Flushing;
    /// In the destructor, once suspended tasks are gone and while all instances still live.
    Event<> ShuttingDown;

    /// The clock must outlive the engine.
    Engine(const IClock& clock, std::unique_ptr<IRandomSource> random);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static bool Exists();
    static Engine& Current();

    /// The current engine's one `T`: the installed one, or else a new one if `T` can be made without arguments.
    /// Instances are destroyed in reverse order of creation.
    template <class T>
    static T& Instance();

    /// The current engine's `T` if it has one.
    template <class T>
    static T* FindInstance() {
        return Exists() ? static_cast<T*>(Current().Find(SlotOf<T>())) : nullptr;
    }

    /// Makes `instance` the one `T`, for those that need arguments or stand behind an interface.
    template <class T>
    T& Install(std::unique_ptr<T> instance) {
        T& installed = *instance;
        Store(SlotOf<T>(), typeid(T), std::shared_ptr<T>(std::move(instance)));
        return installed;
    }

    /// Calls `step` in that phase of every frame. An exception ends only that call.
    Connection On(FramePhase phase, std::function<void()> step);

    /// Runs one frame up to, and without, drawing.
    void Update();
    void Draw();
    bool IsInFrame() const { return _inFrame; }

    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// While something covers the game, scaled time stands still and frames have only the phases `Input` and
    /// `Present`. A suspension shows from the next phase on, its end from the next frame on.
    bool IsSuspended() const { return _suspended; }
    void SetSuspended(bool suspended) { _suspended = suspended; }

    /// Asks whoever runs the frames to stop and call `Quit`.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// Tells the game, once, that it is ending.
    void Quit();

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    const IClock& Clock() const { return _clock; }
    FrameTiming& Timing() { return _timing; }
    IRandomSource& RandomSource() { return *_random; }
    Logger& GetLogger() { return _logger; }

    /// Keeps a task's or routine's connection until shutdown, where these end first.
    void OwnCoroutine(Connection connection) { _coroutines.Add(std::move(connection)); }

private:
    static constexpr size_t PhaseCount = static_cast<size_t>(FramePhase::Draw) + 1;

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }

    static size_t NewSlot();
    [[noreturn]] static void ThrowNotInstalled(const std::type_info& type);

    void* Find(size_t slot) const { return slot < _slots.size() ? _slots[slot].get() : nullptr; }
    void Store(size_t slot, const std::type_info& type, std::shared_ptr<void> instance);
    void AdvanceTime();

    const IClock& _clock;
    std::unique_ptr<IRandomSource> _random;
    Logger _logger;
    FrameTiming _timing;
    std::array<Event<>, PhaseCount> _phases;
    ConnectionSet _coroutines;
    std::vector<std::shared_ptr<void>> _slots;
    std::vector<size_t> _creationOrder;
    int _targetFrameRate = 60;
    bool _inFrame = false;
    bool _paused = false;
    bool _focused = true;
    bool _suspended = false;
    bool _quitRequested = false;
    bool _hasQuit = false;
};

template <class T>
T& Engine::Instance() {
    if (T* instance = FindInstance<T>()) return *instance;
    if constexpr (std::default_initializable<T>) {
        Engine& engine = Current();
        return engine.Install(std::make_unique<T>());
    } else {
        ThrowNotInstalled(typeid(T));
    }
}

}  // namespace Platform
