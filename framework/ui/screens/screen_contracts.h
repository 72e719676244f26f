// What the screen manager needs of a screen. Screens implement it by deriving from `UIScreen`.
#pragma once

#include <concepts>
#include <type_traits>

#include "framework/core/enums/enum_extensions.h"
#include "platform/runtime/task.h"

namespace Quorvel {

enum class ScreenState { Hidden, Showing, Visible, Hiding };

enum class ScreenStyle { None = 0, HandleAndroidBackButton = 1, Default = HandleAndroidBackButton };
QUORVEL_FLAGS(ScreenStyle)

/// A record that a screen is shown with. It is copied, so one that the screen answers in is a `std::shared_ptr`.
template <class T>
concept IScreenArgs = std::is_class_v<T> && std::copy_constructible<T>;

class IUIScreenBase {
public:
    virtual ~IUIScreenBase() = default;

    virtual ScreenState State() const = 0;
    virtual ScreenStyle Style() const = 0;

    /// These close the screen through the manager.
    virtual void GoBack() = 0;
    virtual Task<> GoBackAsync() = 0;

    /// For the manager only.
    virtual Task<> HideScreenAsync() = 0;
};

/// `IUIScreen<>` is shown without a record, `IUIScreen<Args>` with one.
template <IScreenArgs... TArgs>
    requires(sizeof...(TArgs) <= 1)
class IUIScreen : public IUIScreenBase {
public:
    /// For the manager only.
    virtual Task<> ShowScreenAsync(TArgs... args) = 0;
};

}  // namespace Quorvel
