#include "core/random.h"

#include <chrono>
#include <random>

namespace vx {
namespace {
std::mt19937_64& engine() {
    static std::mt19937_64 e{std::random_device{}()};
    return e;
}
} // namespace

void seedRandom(std::uint64_t seed) { engine().seed(seed); }

void seedRandomFromClock() {
    seedRandom(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

float randomFloat() {
    // 24 random bits give every float of [0, 1) with a 2^-24 step and never 1.
    return static_cast<float>(engine()() >> 40) * (1.0f / 16777216.0f);
}

int randomInt(int n) {
    if (n <= 0) return 0;
    return static_cast<int>((engine()() >> 11) % static_cast<std::uint64_t>(n));
}

} // namespace vx
