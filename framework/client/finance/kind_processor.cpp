/*
 * Turns a failed downcast in `KindProcessor::As` into a `CastError` that names the class given and
 * the class served.
 */
#include "framework/client/finance/kind_processor.h"

#include "framework/core/reflection/types.h"

namespace Quorvel {

void KindProcessor::ThrowWrongKind(std::type_index given, std::type_index served) {
    throw CastError("A " + Types::NameOf(given) + " is no " + Types::NameOf(served) + ".");
}

}  // namespace Quorvel
