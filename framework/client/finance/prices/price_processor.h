// Checks, pays and labels one kind of price. It is bound with `AsInterfaces`, in a container that is then handed to
// `IFinanceProcessor::LateResolve`.
#pragma once

#include "framework/client/finance/kind_processor.h"
#include "framework/client/finance/prices/price.h"

namespace Quorvel {

class IPriceProcessor : public KindProcessor {
public:
    /// The exact class that it serves.
    virtual std::type_index PriceType() const = 0;

    virtual bool IsEnough(const IPrice& price) const = 0;
    /// Pays without checking.
    virtual Task<> ProcessAsync(const IPrice& price) = 0;
    virtual std::string GetLabel(const IPrice& price, LabelOptions options) const = 0;
};

template <std::derived_from<IPrice> T>
class PriceProcessor : public IPriceProcessor {
public:
    using Interfaces = InterfaceList<IPriceProcessor>;

    std::type_index PriceType() const final { return typeid(T); }

    bool IsEnough(const IPrice& price) const final { return IsEnough(As<T>(price)); }
    Task<> ProcessAsync(const IPrice& price) final { return ProcessAsync(As<T>(price)); }
    std::string GetLabel(const IPrice& price, LabelOptions options) const final {
        return GetLabel(As<T>(price), options);
    }

protected:
    virtual bool IsEnough(const T& price) const = 0;
    virtual Task<> ProcessAsync(T price) = 0;
    virtual std::string GetLabel(const T& price, LabelOptions options) const = 0;
};

}  // namespace Quorvel
