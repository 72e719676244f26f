// What an `Animator` plays its clips on: a skeleton, or a `ClipPlayer`.
#pragma once

#include <string_view>

namespace Platform {

/// How long a clip is, in seconds, and whether it repeats or holds its end.
struct ClipTiming {
    float duration = 0;
    bool loop = false;

    /// The moment of the clip that shows after that many seconds of playing.
    float MomentAfter(double seconds) const;
};

class IAnimated {
public:
    virtual ~IAnimated() = default;

    /// Raises `ContentError` when there is no such clip.
    virtual ClipTiming TimingOf(std::string_view clip) const = 0;

    /// Remembers what shows now, as the start of a cross-fade.
    virtual void KeepPose() = 0;
    /// Shows a moment of a clip. Below a `weight` of 1 it is blended with the kept pose.
    virtual void ShowClip(std::string_view clip, float time, float weight) = 0;
};

}  // namespace Platform
