// An asset whose job is to hold one item, such as a configuration.
#pragma once

#include "framework/core/quorvel.h"

namespace Quorvel {

template <class T>
class IBaseHolder {
public:
    virtual ~IBaseHolder() = default;
    virtual const T& Item() const = 0;
};

}  // namespace Quorvel
