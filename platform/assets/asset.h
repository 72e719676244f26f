// How loaded assets are held: shared, and never changed.
#pragma once

#include <memory>

namespace Platform {

/// Null is no asset.
template <class T>
using Asset = std::shared_ptr<const T>;

}  // namespace Platform
