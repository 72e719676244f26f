// The one family of exceptions that the engine, the framework and the game raise.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Platform {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An argument is missing or unacceptable.
struct ArgumentError : Error {
    using Error::Error;
};

/// A position or key is not in its collection.
struct IndexError : Error {
    using Error::Error;
};

/// An object that is missing, or has been destroyed, was used.
struct NullError : Error {
    using Error::Error;
};

/// The operation is not possible now, or not for this object.
struct StateError : Error {
    using Error::Error;
};

/// A value is not of the type that is needed.
struct CastError : Error {
    using Error::Error;
};

/// Text or bytes are not in the expected form, or hold a number that does not fit.
struct FormatError : Error {
    using Error::Error;
};

/// A file or device failed.
struct IoError : Error {
    using Error::Error;
};

/// An asset is missing or wrong. The message names the file and the key.
struct ContentError : Error {
    using Error::Error;
};

/// Work was called off. A task that ends with this error is cancelled rather than failed.
struct CancelledError : Error {
    using Error::Error;
    CancelledError() : Error("The operation was cancelled.") {}
};

std::string MessageOf(const std::exception_ptr& error);
bool IsCancellation(const std::exception_ptr& error);

}  // namespace Platform
