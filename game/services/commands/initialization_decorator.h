// The base of a wrapper that changes how a service is initialised, or what is made of its outcome.
#pragma once

#include "game/services/commands/initializeable.h"

namespace Purrbit {

class InitializationDecorator : public Tracked, public IInitializeable {
public:
    bool IsInitialized() const final { return _target.IsInitialized(); }
    /// Initialises the target, and hands its outcome to `OnInitialized`.
    void Initialize() override;

protected:
    explicit InitializationDecorator(IInitializeable& target) : _target(target) {}

    virtual void OnInitialized(bool success) { Initialized.Raise(success); }

private:
    IInitializeable& _target;
};

}  // namespace Purrbit
