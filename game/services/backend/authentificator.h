// The contract of a way to sign the player in.
#pragma once

#include <optional>
#include <string>

#include <boost/describe/enum.hpp>

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"

namespace Purrbit {

/// Only two occur: `NoAccount` when the device's account fails, and `NoInternetConnection` when the backend does.
BOOST_DEFINE_FIXED_ENUM_CLASS(AuthErrorType, unsigned, None, NoInternetConnection, UnavailableFirebase,
                              UnavailableGoogle, CanceledGoogle, NoGoogleAccount, FailedFirebase,
                              DependencyNotCompletedFirebase, NoAccount)

/// Its events are raised on the main thread.
class IAuthentificator {
public:
    Event<AuthErrorType> OnAuthError;
    Event<> OnAuthIn;
    Event<> OnAuthOut;

    virtual ~IAuthentificator() = default;

    /// None when nobody is signed in.
    virtual std::optional<std::string> UserId() const = 0;
    /// Ends in `OnAuthIn` or `OnAuthError`.
    virtual void Authenticate() = 0;
};

}  // namespace Purrbit
