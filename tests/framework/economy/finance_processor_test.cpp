/*
 * Checks how the finance processor hands prices and rewards to the processor registered for their
 * class, and what reaches the model as a result. Most tests use the project container's own
 * processors and watch amounts through Listen. GatedProcessor stands in where a test needs to add
 * a class from a scene or hold a task open. LateResolve must see a container before the processors
 * bound in it can be found.
 */
#include "framework/client/finance/finance_processor.h"

#include <cmath>

#include "tests/framework/economy/economy_test.h"

namespace Quorvel::EconomyTesting {
namespace {

constexpr auto Plain = LabelOptions::None;

// Adds nothing to its base, so it shows that lookup does not fall back to the processor of
// SoftCurrencyPrice.
struct Discount : SoftCurrencyPrice {};

/// A game's own processor, whose steps wait for `gate`.
template <class T>
struct GatedProcessor : PriceProcessor<T> {
    // Shares its gate with ProcessAsync, so one SetResult releases both tasks.
    Task<> InitializeAsync(CancellationToken) override { return gate.GetTask(); }
    void Dispose() override { ++disposals; }
    bool IsEnough(const T&) const override { return true; }
    Task<> ProcessAsync(T) override { return gate.GetTask(); }
    std::string GetLabel(const T&, LabelOptions) const override { return "gated"; }

    TaskSource<> gate;
    int disposals = 0;
};

using FinanceProcessorTest = EconomyTest;

TEST_F(FinanceProcessorTest, EachPriceTakesExactlyItsAmountOfItsResource) {
    const std::pair<PriceRef, GameResourceId> cases[] = {
        {SoftCurrencyPrice(100), soft}, {HardCurrencyPrice(100), hard}, {GameResourcePrice(milk, 100), milk}};
    for (const auto& [price, resource] : cases) {
        // Short by 0.00005, which is less than the model's smallest change. The payment must still
        // be refused, without rounding up to 100.
        model.Set(resource, 99.99995, true);
        EXPECT_THROW(finance.ProcessAsync(price).Result(), NotEnoughResourceException);
        EXPECT_EQ(model.Get(resource), 99.99995);

        // The step through zero is needed: going from 99.99995 straight to 100 is a negligible
        // change, which the model would drop.
        model.Set(resource, 0, true);
        model.Set(resource, 100, true);
        Listen(resource);
        finance.ProcessAsync(price).Result();
    }
    EXPECT_THAT(heard, ElementsAre("Soft=100", "Soft=0", "Hard=100", "Hard=0", "Milk=100", "Milk=0"));
    EXPECT_TRUE(finance.IsEnough(FreePrice()));
    // A comparison with NaN is false, so such a price counts as unaffordable.
    EXPECT_FALSE(finance.IsEnough(SoftCurrencyPrice(NAN)));
}

TEST_F(FinanceProcessorTest, PacksNestAndStopAtTheFirstFailure) {
    const auto gem = Shared(HardCurrencyReward(1));
    const PackReward pack(
        {Shared(SoftCurrencyReward(10)), Shared(PackReward({gem, gem})), nullptr, Shared(GameResourceReward(milk, 3))});
    Listen(soft);
    Listen(hard);
    // Drops the two reports made on subscribing, leaving those caused by the pack.
    heard.clear();

    // Rewards are given in order, nested packs in place. The null third entry fails the task, so
    // Milk is never given, and what came before it is not taken back.
    EXPECT_EQ(MessageOfError<ArgumentError>([&] { finance.ProcessAsync(pack).Result(); }), "reward");
    EXPECT_THAT(heard, ElementsAre("Soft=10", "Hard=1", "Hard=2"));
    EXPECT_EQ(model.Get(milk), 0);
    // The null entry prints as empty text, hence the two commas in a row.
    EXPECT_EQ(pack.ToString(),
              "PackReward=SoftCurrencyReward=10,PackReward=HardCurrencyReward=1,HardCurrencyReward=1,,Milk=3");

    // An empty list is a valid reward that gives nothing, unlike the default pack below, which
    // fails with NullError.
    finance.ProcessAsync(PackReward(PackReward::Rewards())).Result();
    EXPECT_THROW(finance.ProcessAsync(PackReward()).Result(), NullError);
}

TEST_F(FinanceProcessorTest, LabelsAndTextsShowWholeAmounts) {
    EXPECT_EQ(finance.GetLabel(SoftCurrencyPrice(149.99), Plain), "149");
    // Amounts are cut towards zero and held within the 64-bit range, so infinity shows as the
    // largest signed value.
    EXPECT_EQ(finance.GetLabel(GameResourceReward(milk, INFINITY), Plain), "9223372036854775807");
    EXPECT_EQ(finance.GetLabel(FreePrice(), Plain), "");
    EXPECT_EQ(finance.GetLabel(PackReward(), Plain), "");

    EXPECT_EQ(FreePrice().ToString(), "FreePrice");
    EXPECT_EQ(SoftCurrencyPrice(150.5).ToString(), "SoftCurrencyPrice=150");
    // Cutting -0.5 gives 0, without a minus sign.
    EXPECT_EQ(GameResourcePrice(milk, -0.5).ToString(), "Milk=0");
    EXPECT_EQ(RewardedVideoPrice().ToString(), "Quorvel.Client.Finance.Definitions.Price.RewardedVideoPrice");
}

TEST_F(FinanceProcessorTest, PricesCompareOnlyWithinTheirClass) {
    // The first two differ in resource but compare as equal, because just the amount counts. A
    // null sorts before any price.
    const GameResourcePrice two(milk, 2), alsoTwo(soft, 2), five(milk, 5);
    const SoftCurrencyPrice fish(2);
    EXPECT_EQ(two.CompareTo(&alsoTwo), 0);
    EXPECT_LT(two.CompareTo(&five), 0);
    EXPECT_GT(two.CompareTo(nullptr), 0);
    EXPECT_EQ(MessageOfError<ArgumentError>([&] { fish.CompareTo(&two); }),
              "Cannot compare Quorvel.Client.Finance.Definitions.Price.SoftCurrencyPrice and GameResourcePrice");
}

TEST_F(FinanceProcessorTest, OnlyTheExactClassFindsAProcessor) {
    // A missing processor does not throw here. The error is kept in the task and comes out at
    // Result, whereas IsEnough throws at once.
    const Task<> payment = finance.ProcessAsync(RewardedVideoPrice("revive"));
    EXPECT_EQ(MessageOfError<IndexError>([&] { payment.Result(); }),
              "Cannot find processor for Quorvel.Client.Finance.Definitions.Price.RewardedVideoPrice");
    EXPECT_THROW(finance.IsEnough(Discount()), IndexError);
    EXPECT_EQ(MessageOfError<ArgumentError>([&] { finance.IsEnough(std::shared_ptr<IPrice>()); }), "price");
    // Asks a processor directly, without the lookup by class, so the mismatch shows up in the
    // processor's own cast.
    EXPECT_THROW(project.ResolveAll<IPriceProcessor>().front()->IsEnough(FreePrice()), CastError);
}

TEST_F(FinanceProcessorTest, SceneAddsKindsButReplacesNoneAndMayEndFirst) {
    // The second pass shows that a class dropped with its scene can be added again by the next
    // one.
    for (int load = 0; load < 2; ++load) {
        {
            Container scene(&project);
            scene.Bind<GatedProcessor<FreePrice>>().AsInterfaces();
            scene.Bind<GatedProcessor<Discount>>().AsInterfaces();
            finance.LateResolve(scene);
            // The project's processor for FreePrice was there first and stays in charge, so the
            // label is empty and not "gated".
            EXPECT_EQ(finance.GetLabel(FreePrice(), Plain), "");
            EXPECT_EQ(finance.GetLabel(Discount(), Plain), "gated");
        }
        // The scene has ended and taken its processor with it, so lookup must fail and not reach a
        // destroyed object.
        EXPECT_THROW(finance.GetLabel(Discount(), Plain), IndexError);
    }
    dynamic_cast<IDisposable&>(finance).Dispose();
}

TEST_F(FinanceProcessorTest, AwaitsItsProcessorsAndDisposesThemOnce) {
    // Declared before the container and the processor, which refer to it, so it outlives both.
    GatedProcessor<Discount> gated;
    Container scene;
    scene.BindInstance(gated).AsInterfaces();
    FinanceProcessor processor(model);
    processor.LateResolve(scene);

    CancellationSource source;
    const Task<> initialization = processor.InitializeAsync(source.Token());
    const Task<> payment = processor.ProcessAsync(Discount());
    source.Cancel();
    // Cancelling does not cut a running step short. Once the gate opens, initialization sees the
    // token and ends as cancelled, while the payment was given no token and succeeds.
    EXPECT_FALSE(initialization.IsCompleted() || payment.IsCompleted());
    gated.gate.SetResult();
    EXPECT_EQ(initialization.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(payment.Status(), TaskStatus::Succeeded);

    scene.CreateEagerInstances();
    // The container and the processor both end here, and the instance they share must still be
    // disposed once in total.
    scene.Dispose();
    processor.Dispose();
    EXPECT_EQ(gated.disposals, 1);
}

}  // namespace
}  // namespace Quorvel::EconomyTesting
