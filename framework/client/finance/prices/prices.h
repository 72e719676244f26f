// The kinds of price that the framework brings.
#pragma once

#include "framework/client/finance/game_resource_id.h"
#include "framework/client/finance/prices/price.h"

namespace Quorvel {

struct FreePrice : IPrice {
    std::string ToString() const override;
};

/// The base of the prices that are one amount.
struct SingleValuePrice : IPrice {
    double amount = 0;

    SingleValuePrice() = default;
    explicit SingleValuePrice(double value) : amount(value) {}

    /// Negative, zero or positive, by the amounts alone; above null. A price of another class raises `ArgumentError`.
    int CompareTo(const IPrice* other) const;
    /// "SoftCurrencyPrice=150"
    std::string ToString() const override;
};

struct SoftCurrencyPrice : SingleValuePrice {
    using SingleValuePrice::SingleValuePrice;

    static GameResourceId Resource() { return GameResourceId::SoftCurrency(); }
};

struct HardCurrencyPrice : SingleValuePrice {
    using SingleValuePrice::SingleValuePrice;

    static GameResourceId Resource() { return GameResourceId::HardCurrency(); }
};

struct GameResourcePrice : SingleValuePrice {
    GameResourceId id;

    GameResourcePrice() = default;
    GameResourcePrice(GameResourceId resource, double value) : SingleValuePrice(value), id(std::move(resource)) {}

    const GameResourceId& Resource() const { return id; }
    /// "Milk=3"
    std::string ToString() const override;
};

/// Paid by watching an advertisement. The framework has no processor for it.
struct RewardedVideoPrice : IPrice {
    std::string placementId;

    RewardedVideoPrice() = default;
    explicit RewardedVideoPrice(std::string placement) : placementId(std::move(placement)) {}
};

}  // namespace Quorvel
