// Multicast callbacks. Handlers run in subscription order over a snapshot, so a handler may subscribe, unsubscribe,
// replace itself or destroy the sender. One that has been unsubscribed meanwhile is skipped. An exception ends the
// raising and reaches the sender.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/handle.h"

namespace Platform {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Subscribes for as long as the returned connection lives.
    Connection Subscribe(Handler handler) { return Add(nullptr, std::move(handler)); }

    /// Subscribes until `owner` ends or is unsubscribed.
    void Subscribe(const Tracked* owner, Handler handler) { owner->Own(Add(owner, std::move(handler))); }

    template <std::derived_from<Tracked> Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every handler of `owner`.
    void Unsubscribe(const Tracked* owner) {
        ForEachSlot([owner](Slot& slot) {
            if (slot.owner == owner) slot.Cut();
        });
    }

    void Clear() {
        ForEachSlot([](Slot& slot) { slot.Cut(); });
    }

    bool HasSubscribers() const {
        return _slots && std::ranges::any_of(*_slots, [](const auto& slot) { return slot->IsActive(); });
    }

    void Raise(Args... args) const {
        ForEachSlot([&](Slot& slot) {
            // The copy keeps a handler that unsubscribes itself alive until it returns.
            if (const auto handler = slot.handler) (*handler)(args...);
        });
    }

private:
    struct Slot final : Link {
        const Tracked* owner = nullptr;
        std::shared_ptr<Handler> handler;

        void OnCut() override { handler.reset(); }
    };

    using Slots = std::vector<std::shared_ptr<Slot>>;

    Connection Add(const Tracked* owner, Handler handler) {
        if (!handler) return {};
        auto slot = std::make_shared<Slot>();
        slot->owner = owner;
        slot->handler = std::make_shared<Handler>(std::move(handler));

        auto slots = _slots ? std::make_shared<Slots>(*_slots) : std::make_shared<Slots>();
        std::erase_if(*slots, [](const auto& old) { return !old->IsActive(); });
        slots->push_back(slot);
        _slots = std::move(slots);
        return Connection(slot);
    }

    template <class Action>
    void ForEachSlot(Action action) const {
        if (const auto snapshot = _slots) {
            for (const auto& slot : *snapshot) action(*slot);
        }
    }

    // Replaced, never changed, so that a snapshot costs no allocation.
    std::shared_ptr<const Slots> _slots;
};

}  // namespace Platform
