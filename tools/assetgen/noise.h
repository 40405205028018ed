#pragma once

#include <cstdint>

namespace vx::assetgen {

// Seeded gradient noise in three dimensions, optionally periodic in x and y so that 2D
// tiles wrap without a seam.
class Noise {
  public:
    explicit Noise(uint32_t seed) : seed_(seed) {}

    // Gradient noise in about [-1, 1]; periodX/periodY > 0 wrap the lattice.
    float at(float x, float y, float z, int periodX = 0, int periodY = 0) const;
    // Sum of octaves, each twice the frequency and `gain` the amplitude of the one before;
    // normalised back to about [-1, 1]. Periods double with the frequency.
    float fbm(float x, float y, float z, int octaves, float gain = 0.5f, int periodX = 0,
              int periodY = 0) const;
    // Sharp crests where the noise crosses zero, in [0, 1].
    float ridged(float x, float y, float z, int octaves, float gain = 0.5f) const;

  private:
    float gradientDot(int ix, int iy, int iz, float fx, float fy, float fz) const;
    uint32_t seed_;
};

} // namespace vx::assetgen
