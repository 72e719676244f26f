/*
 * Scales the words of a Mersenne Twister into ranges, and forwards the `Random` functions to the
 * engine's source. Each draw of the seeded source uses up one word, even for an empty range, so
 * adding or dropping a call shifts all later results.
 */
#include "platform/runtime/random.h"

#include <cmath>
#include <random>

#include "platform/runtime/engine.h"

namespace Platform {
namespace {

// The standard distributions differ between libraries, so the generator's words are scaled here.
class SeededRandom final : public IRandomSource {
public:
    explicit SeededRandom(uint32_t seed) : _generator(seed) {}

    int Range(int min, int max) override {
        // Widened to 64 bits, since the distance between two ints can exceed an int.
        const auto width = static_cast<uint64_t>(std::abs(int64_t{max} - min));
        // Multiplying before the shift keeps the offset below `width`: a width of 6 and the word
        // 0x80000000 give 3.
        const auto offset = static_cast<int64_t>(width * _generator() >> std::mt19937::word_size);
        // Reversed bounds count down: `Range(5, 2)` gives 5, 4 or 3.
        return static_cast<int>(min <= max ? min + offset : min - offset);
    }

    float Range(float min, float max) override {
        const double share = static_cast<double>(_generator()) / std::mt19937::max();
        return std::lerp(min, max, static_cast<float>(share));
    }

private:
    std::mt19937 _generator;
};

}  // namespace

std::unique_ptr<IRandomSource> MakeSeededRandom(uint32_t seed) {
    return std::make_unique<SeededRandom>(seed);
}

int Random::Range(int min, int max) {
    return Engine::Current().RandomSource().Range(min, max);
}

float Random::Range(float min, float max) {
    return Engine::Current().RandomSource().Range(min, max);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace Platform
