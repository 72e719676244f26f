// The levels of the two groups through which all sound passes. Reach it with `Mixer()`.
#pragma once

#include <array>
#include <string_view>

namespace Platform {

enum class MixerGroup { Effects, Music };

class AudioMixer {
public:
    /// The names of the groups' levels.
    static constexpr std::string_view EffectsParameter = "SFX_Volume";
    static constexpr std::string_view MusicParameter = "Music_Volume";
    /// At this many decibels and below, a group is silent. Both start at 0.
    static constexpr float Silence = -80;

    /// An unknown name is an `ArgumentError`.
    float Parameter(std::string_view name) const;
    void SetParameter(std::string_view name, float decibels);

    /// The factor on the group's samples: 0 while the game is suspended.
    float Gain(MixerGroup group) const;

private:
    std::array<float, 2> _decibels{};
};

AudioMixer& Mixer();

}  // namespace Platform
