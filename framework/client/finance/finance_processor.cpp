/*
 * Routes prices and rewards to the processor registered for their type, and passes resource
 * subscriptions on to the finance model. LateResolve collects the processors from a container; it
 * must run before a price or reward of their type is handled, and before InitializeAsync, which
 * starts only those already collected. Paying a price checks IsEnough first. A pack has no
 * processor: it is opened here, and the rewards inside go the same way as single ones.
 */
#include "framework/client/finance/finance_processor.h"

#include "framework/client/finance/rewards/rewards.h"
#include "framework/core/reflection/types.h"
#include "platform/container/container.h"

namespace Quorvel {
namespace {

// A pair of overloads, so that the templates below serve prices and rewards alike.
std::type_index ServedType(const IPriceProcessor& processor) {
    return processor.PriceType();
}

std::type_index ServedType(const IRewardProcessor& processor) {
    return processor.RewardType();
}

template <class Processor>
Processor* FindProcessor(const std::vector<Handle<Processor>>& processors, std::type_index type) {
    for (const Handle<Processor>& processor : processors) {
        // A processor that has been destroyed leaves an empty handle, which is skipped.
        if (processor && ServedType(*processor) == type) return processor.Get();
    }
    return nullptr;
}

template <class Processor>
Processor& RequireProcessor(const std::vector<Handle<Processor>>& processors, const auto* item, const char* parameter) {
    if (!item) throw ArgumentError(parameter);
    // typeid of the dereferenced item is its runtime type, and the match is exact: a class derived
    // from a served one needs a processor of its own.
    Processor* processor = FindProcessor(processors, typeid(*item));
    if (!processor) throw IndexError("Cannot find processor for " + Types::FullNameOf(typeid(*item)));
    return *processor;
}

template <class Processor>
void RegisterProcessors(std::vector<Handle<Processor>>& processors, Container& container) {
    std::erase_if(processors, [](const auto& processor) { return !processor; });
    for (Processor* processor : container.ResolveAll<Processor>()) {
        // The first live processor of a type keeps its place. Once it is gone, the next container
        // that brings one for the same type fills the gap.
        if (!FindProcessor(processors, ServedType(*processor))) processors.emplace_back(processor);
    }
}

const PackReward* AsPack(const RewardRef& reward) {
    return dynamic_cast<const PackReward*>(reward.Get());
}

}  // namespace

void FinanceProcessor::LateResolve(Container& container) {
    RegisterProcessors(_priceProcessors, container);
    RegisterProcessors(_rewardProcessors, container);
}

Task<> FinanceProcessor::InitializeAsync(CancellationToken token) {
    std::vector<Task<>> initializations;
    for (KindProcessor* processor : LiveProcessors()) initializations.push_back(processor->InitializeAsync(token));
    co_await Tasks::WhenAll(std::move(initializations));
    token.ThrowIfCancelled();
}

void FinanceProcessor::Dispose() {
    for (KindProcessor* processor : LiveProcessors()) processor->Dispose();
}

void FinanceProcessor::AddResourceChanged(const GameResourceId& id, const Tracked* owner,
                                          ResourceChangedHandler handler) {
    _model.AddResourceChanged(id, owner, std::move(handler));
}

void FinanceProcessor::RemoveResourceChanged(const GameResourceId& id, const Tracked* owner) {
    _model.RemoveResourceChanged(id, owner);
}

bool FinanceProcessor::IsEnough(PriceRef price) const {
    // GetProcessor is evaluated before the argument and throws for a null price, so the
    // dereference never meets one.
    return GetProcessor(price).IsEnough(*price.Get());
}

std::string FinanceProcessor::GetLabel(PriceRef price, LabelOptions options) const {
    return GetProcessor(price).GetLabel(*price.Get(), options);
}

std::string FinanceProcessor::GetLabel(RewardRef reward, LabelOptions options) const {
    return AsPack(reward) ? std::string() : GetProcessor(reward).GetLabel(*reward.Get(), options);
}

Task<> FinanceProcessor::ProcessAsync(PriceRef price) {
    // Throws before the processor is asked to take anything.
    if (!IsEnough(price)) throw NotEnoughResourceException();
    co_await GetProcessor(price).ProcessAsync(*price.Get());
}

Task<> FinanceProcessor::ProcessAsync(RewardRef reward) {
    if (const PackReward* pack = AsPack(reward)) {
        if (!pack->rewards) throw NullError("The pack has no list of rewards.");
        // One at a time, in list order, with nested packs opened in place: a pack of soft 10 and
        // an inner pack of hard 5 and soft 1 gives 10, 5, 1. An exception ends the loop, and the
        // rewards after it are not given.
        for (const auto& inner : *pack->rewards) co_await ProcessAsync(inner);
    } else {
        co_await GetProcessor(reward).ProcessAsync(*reward.Get());
    }
}

IPriceProcessor& FinanceProcessor::GetProcessor(const PriceRef& price) const {
    return RequireProcessor(_priceProcessors, price.Get(), "price");
}

IRewardProcessor& FinanceProcessor::GetProcessor(const RewardRef& reward) const {
    return RequireProcessor(_rewardProcessors, reward.Get(), "reward");
}

// Plain pointers, good for immediate use only: a processor may be destroyed while a caller is
// suspended.
std::vector<KindProcessor*> FinanceProcessor::LiveProcessors() const {
    std::vector<KindProcessor*> processors;
    processors.reserve(_priceProcessors.size() + _rewardProcessors.size());
    for (const auto& processor : _priceProcessors) processors.push_back(processor.Get());
    for (const auto& processor : _rewardProcessors) processors.push_back(processor.Get());
    std::erase(processors, nullptr);
    return processors;
}

}  // namespace Quorvel
