// What the processors of prices and those of rewards have in common.
#pragma once

#include <typeindex>

#include "framework/client/finance/label_options.h"
#include "platform/container/contracts.h"
#include "platform/runtime/tasks.h"

namespace Quorvel {

/// Its finance processor initialises and disposes it, and may outlive it.
class KindProcessor : public Tracked {
public:
    virtual Task<> InitializeAsync(CancellationToken /*token*/) { return Tasks::Completed(); }
    virtual void Dispose() {}

protected:
    /// Raises `CastError` for a price or reward that is no `T`.
    template <class T, class Base>
    static const T& As(const Base& item) {
        const T* typed = dynamic_cast<const T*>(&item);
        if (!typed) ThrowWrongKind(typeid(item), typeid(T));
        return *typed;
    }

private:
    [[noreturn]] static void ThrowWrongKind(std::type_index given, std::type_index served);
};

}  // namespace Quorvel
