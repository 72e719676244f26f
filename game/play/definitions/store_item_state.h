// How a cat stands in the store. Saves hold it by name.
#pragma once

#include <boost/describe/enum.hpp>

#include "game/shell/purrbit.h"

namespace Purrbit {

enum class StoreItemState {
    /// Owned.
    Open,
    /// For sale, in its cage.
    Visible,
    /// Under a cover that an advertisement removes.
    Invisible,
    /// Covered, and for sale.
    Closed,
    Selected,
    None,
};
BOOST_DESCRIBE_ENUM(StoreItemState, Open, Visible, Invisible, Closed, Selected, None)

}  // namespace Purrbit
