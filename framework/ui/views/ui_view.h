// The base of what a screen shows. A view initialises itself once, starts hidden, and leaves any animation to two
// overridable steps, which both run while its object is active. Neither flow asks whether the view is visible now.
#pragma once

#include "framework/core/async/async_event.h"
#include "framework/core/enums/enum_extensions.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Platform {
class RectTransform;
}

namespace Quorvel {

/// Views keep their order among their siblings, `BringToFront` or not.
enum class UIShowFlags { None = 0, BringToFront = 1, Instant = 2, Default = BringToFront };
QUORVEL_FLAGS(UIShowFlags)

enum class UIHideFlags { None = 0, Instant = 2, Default = None };
QUORVEL_FLAGS(UIHideFlags)

class UIView : public Component {
public:
    Event<> ViewEnabled;
    Event<> ViewDisabled;
    Event<> ViewAfterShown;
    Event<> ViewBeforeHidden;

    /// The first call deactivates the object and runs `InitializeView`. Waking, showing and hiding all make it.
    void Initialize();

    Task<> ShowAsync(UIShowFlags flags = UIShowFlags::Default);
    Task<> ShowAsync(bool instant);
    Task<> HideAsync(UIHideFlags flags = UIHideFlags::Default);
    Task<> HideAsync(bool instant);

    /// For the events of an animation.
    void ReportAnimationFinished() { _animationEvent.FireEvent(); }

    RectTransform& GetRectTransform() const;
    bool IsVisible() const;

protected:
    /// Wires the view's controls.
    virtual void InitializeView() = 0;
    /// These complete at once unless they are overridden.
    virtual Task<> ShowViewAsync(bool instant);
    virtual Task<> HideViewAsync(bool instant);

    // Overrides of these three must call them.
    void Awake() override { Initialize(); }
    void OnEnable() override { ViewEnabled.Raise(); }
    void OnDisable() override;

private:
    AsyncEvent _animationEvent;
    bool _isInitialized = false;
};

}  // namespace Quorvel
