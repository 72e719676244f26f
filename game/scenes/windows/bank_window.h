// The views of the bank and of the better offer, each on a canvas of its own, and the templates of the bank's
// widgets, named by the view ids of the shop's table.
#pragma once

#include <string_view>

#include "game/shell/purrbit.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {

class BankOfferView;
class BankView;

namespace BankTemplates {

/// A fish gift, on a small cream card.
inline constexpr std::string_view GiftTile = "BankGiftTile";
/// A cat with some fish, on a tall purple card.
inline constexpr std::string_view CatPackTile = "BankCatPackTile";
/// Wide golden cards, each with its own caption.
inline constexpr std::string_view BestOfferTile = "BankBestOfferTile";
inline constexpr std::string_view LimitedOfferTile = "BankLimitedOfferTile";

/// Once per engine, before the widget factory starts.
void Register();

}  // namespace BankTemplates

/// The bank's categories, in the order in which the window shows them. Gifts take whatever has no category of its own.
namespace BankCategories {

inline constexpr std::string_view Gifts = "Gifts";
inline constexpr std::string_view Offers = "Offers";
inline constexpr std::string_view Cats = "Cats";

}  // namespace BankCategories

BankView& BuildBankWindow(SceneObject& parent);
BankOfferView& BuildBankOfferWindow(SceneObject& parent);

}  // namespace Purrbit
