/*
 * Gives prices without a text of their own their runtime class's full name.
 */
#include "framework/client/finance/prices/price.h"

#include "framework/core/reflection/types.h"

namespace Quorvel {

std::string IPrice::ToString() const {
    return Types::FullNameOf(typeid(*this));
}

}  // namespace Quorvel
