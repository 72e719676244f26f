// A parameter that takes a price or a reward, either as a definition shares it or as a value, and keeps it alive for as
// long as a task needs it.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "framework/core/quorvel.h"

namespace Quorvel {

template <class Base>
class SharedRef {
public:
    template <std::derived_from<Base> T>
    SharedRef(std::shared_ptr<T> shared) : _target(std::move(shared)) {}

    template <std::derived_from<Base> T>
    SharedRef(T value) : _target(std::make_shared<T>(std::move(value))) {}

    /// Null where a definition lacks the member.
    const Base* Get() const { return _target.get(); }

private:
    std::shared_ptr<const Base> _target;
};

}  // namespace Quorvel
