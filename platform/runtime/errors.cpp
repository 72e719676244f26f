/*
 * Looks into a stored exception by throwing it again and catching it by type.
 */
#include "platform/runtime/errors.h"

namespace Platform {

std::string MessageOf(const std::exception_ptr& error) {
    // Rethrowing a null pointer is undefined, so it is answered first, with an empty message.
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        // Anything can be thrown in C++, including values without a message.
        return "Unknown error";
    }
}

bool IsCancellation(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const CancelledError&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Platform
