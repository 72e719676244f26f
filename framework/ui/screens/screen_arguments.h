// A screen's argument record, or the lack of one, on its way through the manager, which does not know its type.
#pragma once

#include <functional>
#include <optional>
#include <typeindex>

#include "framework/ui/screens/screen_contracts.h"

namespace Quorvel {

class ScreenArguments {
public:
    /// Takes one record or none.
    template <IScreenArgs... TArgs>
    static ScreenArguments Of(TArgs... args) {
        ScreenArguments result;
        (result._type.emplace(typeid(TArgs)), ...);
        result._show = [... args = std::move(args)](IUIScreenBase& screen) {
            auto* fitting = dynamic_cast<IUIScreen<TArgs...>*>(&screen);
            return fitting ? fitting->ShowScreenAsync(args...) : Task<>();
        };
        return result;
    }

    /// The record's type, if there is a record.
    std::optional<std::type_index> Type() const { return _type; }

    /// Starts the screen's show flow. No task when the screen takes other arguments than these.
    Task<> ShowOn(IUIScreenBase& screen) const { return _show(screen); }

private:
    ScreenArguments() = default;

    std::optional<std::type_index> _type;
    std::function<Task<>(IUIScreenBase&)> _show;
};

}  // namespace Quorvel
