// Chooses the clip of the skeleton or `ClipPlayer` on its object, by the states and triggers of a controller. While it
// is disabled or inactive the picture stands still, and later goes on from there; triggers act all the same.
#pragma once

#include <string_view>

#include "platform/animation/animated.h"
#include "platform/animation/animator_controller.h"
#include "platform/scene/component.h"

namespace Platform {

class Animator final : public Component {
public:
    explicit Animator(Asset<AnimatorController> controller = {});

    const Asset<AnimatorController>& Controller() const { return _controller; }
    /// Goes to the controller's start state, over a cross-fade of that many seconds.
    void SetController(Asset<AnimatorController> controller, float fade = 0);

    /// For what must move while the time scale is 0.
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }

    /// Takes the first transition that fits, at once. A trigger that fits none is dropped.
    void SetTrigger(std::string_view trigger);
    /// Starts the controller's state of that index from its beginning.
    void Play(size_t state);

    /// Both are empty without a controller.
    std::string_view StateName() const;
    std::string_view StateTag() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    IAnimated& Target();
    void Enter(size_t state, float fade);
    void Advance();
    void Show();

    Asset<AnimatorController> _controller;
    Handle<IAnimated> _target;
    size_t _state = 0;
    /// Seconds since the state was entered.
    double _elapsed = 0;
    float _fade = 0;
    bool _unscaled = false;
    Connection _everyFrame;
};

}  // namespace Platform
