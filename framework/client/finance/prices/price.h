// What an action costs. A kind of price is a class, declared with `Implements<IPrice>()`, and a `PriceProcessor`.
#pragma once

#include <string>

#include "framework/core/quorvel.h"

namespace Quorvel {

class IPrice {
public:
    virtual ~IPrice() = default;

    /// For messages. Unless it is overridden, the class's full name.
    virtual std::string ToString() const;
};

}  // namespace Quorvel
