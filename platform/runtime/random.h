// Random numbers. The functions of `Random` draw from the source that the engine was given, so that a seed repeats a
// run; whatever is only for show, such as particles, keeps a source of its own.
#pragma once

#include <cstdint>
#include <memory>

namespace Platform {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;

    /// In [min, max); `min` when the two are equal. With the bounds reversed, `min` is still the included one.
    virtual int Range(int min, int max) = 0;
    /// In [min, max].
    virtual float Range(float min, float max) = 0;
};

/// Gives the same numbers for the same seed on every machine.
std::unique_ptr<IRandomSource> MakeSeededRandom(uint32_t seed);

namespace Random {

int Range(int min, int max);
float Range(float min, float max);
/// In [0, 1].
float Value();

}  // namespace Random
}  // namespace Platform
