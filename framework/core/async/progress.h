// Takes reports of progress.
#pragma once

#include "framework/core/quorvel.h"

namespace Quorvel {

template <class T>
class IProgress {
public:
    virtual ~IProgress() = default;

    virtual void Report(T value) = 0;
};

}  // namespace Quorvel
