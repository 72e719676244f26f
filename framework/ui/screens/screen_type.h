// A class of screens as a value, by which the manager is asked for a screen.
#pragma once

#include <typeindex>

#include "framework/ui/screens/screen_contracts.h"

namespace Quorvel {

class ScreenType {
public:
    /// Matches `T` and all that derives from it.
    template <std::derived_from<IUIScreenBase> T>
    static ScreenType Of() {
        return {typeid(T), [](const IUIScreenBase* screen) { return dynamic_cast<const T*>(screen) != nullptr; }};
    }

    /// Matches exactly the class that `screen` was made as.
    static ScreenType Of(const IUIScreenBase& screen) { return {typeid(screen), nullptr}; }

    std::type_index Id() const { return _id; }

    /// False for null.
    bool Matches(const IUIScreenBase* screen) const {
        return screen && (_matches ? _matches(screen) : _id == typeid(*screen));
    }

private:
    using Matcher = bool (*)(const IUIScreenBase*);

    ScreenType(std::type_index id, Matcher matches) : _id(id), _matches(matches) {}

    std::type_index _id;
    Matcher _matches;
};

}  // namespace Quorvel
