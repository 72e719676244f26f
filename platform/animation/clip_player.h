// Plays clips that are written in code, for moving plain objects and UI. An `Animator` on the same object can drive it.
//
//     const Keyframes scale{{0, 1}, {0.1f, 1.3f}, {0.3f, 1}};
//     icon.AddComponent<ClipPlayer>().AddClip("Pulse", {.duration = 0.3f}, [&icon, scale](float time) {
//         icon.SetLocalScale(scale.Sample(time));
//     });
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/animated.h"
#include "platform/animation/keyframes.h"
#include "platform/scene/component.h"

namespace Platform {

class ClipPlayer final : public Component, public IAnimated {
public:
    /// Puts things as they are that many seconds into the clip.
    using Pose = std::function<void(float time)>;

    /// The first clip is the default one.
    ClipPlayer& AddClip(std::string name, ClipTiming timing, Pose pose);
    std::vector<std::string> ClipNames() const;

    /// For what must move while the time scale is 0.
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }

    /// Plays the default clip, if there is one.
    void Play();
    /// From its start, unless it is playing already. It stands still while the player is disabled or inactive.
    void Play(std::string_view clip);
    /// Leaves things where they are.
    void Stop();
    bool IsPlaying() const { return _playing.has_value(); }

    ClipTiming TimingOf(std::string_view clip) const override;
    /// Clips in code cannot be blended: a cross-fade is a cut.
    void KeepPose() override {}
    void ShowClip(std::string_view clip, float time, float weight) override;

private:
    struct Clip {
        std::string name;
        ClipTiming timing;
        Pose pose;
    };

    void OnEnable() override;
    void OnDisable() override;

    size_t IndexOf(std::string_view clip) const;
    void Advance();

    std::vector<Clip> _clips;
    std::optional<size_t> _playing;
    double _elapsed = 0;
    bool _unscaled = false;
    Connection _everyFrame;
};

}  // namespace Platform
