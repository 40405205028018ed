#pragma once

#include <cmath>
#include <cstdint>

namespace vx::assetgen {

// The generator's own seeded source: every asset comes out the same on every run, whatever
// the game's process-wide generator does.
class AssetRandom {
  public:
    explicit AssetRandom(uint64_t seed)
        : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    uint64_t next() {
        // splitmix64: tiny, fast and well mixed for noise and placement
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float uniform() { return float(next() >> 40) * (1.0f / 16777216.0f); }
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return int(next() % uint64_t(n)); }
    // Standard normal by Box-Muller.
    float gauss() {
        float u1 = uniform() + 1e-7f;
        float u2 = uniform();
        return std::sqrt(-2.0f * std::log(u1)) * std::cos(6.2831853f * u2);
    }

  private:
    uint64_t state_;
};

} // namespace vx::assetgen
