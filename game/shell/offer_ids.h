// The shop's offers that the code asks for by id. The shop's table must hold them.
#pragma once

#include "framework/db/db_entity_id.h"
#include "game/shell/purrbit.h"

namespace Purrbit::OfferIds {

inline const DbEntityId BetterOffer{"1001"};
inline const DbEntityId DailyBonus{"3001"};

}  // namespace Purrbit::OfferIds
