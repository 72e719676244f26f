// The ways in which a tween can speed up and slow down.
#pragma once

#include <boost/describe/enum.hpp>

namespace Platform {

/// The back eases overshoot by about a tenth.
enum class Ease {
    /// Stands for the default, `OutQuad`.
    Unset,
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};
BOOST_DESCRIBE_ENUM(Ease, Unset, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack,
                    InOutBack)

/// How far the motion has come at `t`, which is clamped to [0, 1]. Exactly 0 at the start and 1 at the end.
float Evaluate(Ease ease, float t);

}  // namespace Platform
