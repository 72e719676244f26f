// What a rewarded advertisement is watched for. The names are reported to analytics.
#pragma once

#include <boost/describe/enum.hpp>

#include "game/shell/purrbit.h"

namespace Purrbit {

/// `OpenScreen` takes the cover off a hidden cat.
enum class AdsRewardType { Revival = 1, CatPurchase = 2, OpenScreen = 3 };
BOOST_DESCRIBE_ENUM(AdsRewardType, Revival, CatPurchase, OpenScreen)

}  // namespace Purrbit
