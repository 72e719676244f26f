// How a cat stands in the store.
#pragma once

#include <boost/describe/enum.hpp>

namespace Purrbit {

enum class StoreItemState {
    /// The player owns it.
    Open,
    /// For sale.
    Visible,
    /// Under a cover, which an advertisement removes.
    Invisible,
    Closed,
    Selected,
    None,
};
BOOST_DESCRIBE_ENUM(StoreItemState, Open, Visible, Invisible, Closed, Selected, None)

}  // namespace Purrbit
