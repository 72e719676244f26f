/*
 * Starts the wrapped service and passes its next outcome to `OnInitialized`, unless the decorator
 * is gone by then.
 */
#include "game/services/commands/initialization_decorator.h"

#include "game/services/subscribe_once.h"

namespace Purrbit {

void InitializationDecorator::Initialize() {
    SubscribeOnce(_target.Initialized, [self = Handle<InitializationDecorator>(this)](bool success) {
        if (self) self->OnInitialized(success);
    });
    _target.Initialize();
}

}  // namespace Purrbit
