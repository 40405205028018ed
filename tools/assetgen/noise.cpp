/*
 * Implements seeded 3D gradient noise. hash turns a lattice corner and the seed into pseudo-random
 * bits, and gradientDot turns those bits into one of twelve gradients dotted with the offset from
 * the corner. at blends the eight corners of the enclosing cube with a smoothed trilinear mix, and
 * fbm and ridged sum octaves of at. Lattice x and y may wrap with a period; z never wraps.
 */
#include "noise.h"

#include <cmath>

namespace vx::assetgen {

namespace {

// Multiplies, rotates and xor-shifts the coordinates and seed so that neighbouring corners get
// unrelated bits; callers only use the result modulo 12.
uint32_t hash(int x, int y, int z, uint32_t seed) {
    uint32_t h = seed * 0x27D4EB2Du;
    h ^= uint32_t(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= uint32_t(y) * 0xC2B2AE35u;
    h = (h << 13) | (h >> 19);
    h ^= uint32_t(z) * 0x165667B1u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Quintic curve 6t^5 - 15t^4 + 10t^3: 0 at t = 0 and 1 at t = 1, with zero slope and curvature at
// both ends, so cell borders show no crease.
float fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}
float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// Euclidean modulo: wrap(-1, 4) gives 3, not -1, so negative coordinates wrap the same way as
// positive ones. A period of 0 or less leaves the index unchanged.
int wrap(int i, int period) {
    if (period <= 0)
        return i;
    int m = i % period;
    return m < 0 ? m + period : m;
}

} // namespace

// Returns the dot product of the corner's hashed gradient with the offset (fx, fy, fz) from that
// corner. Each gradient has two entries of ±1 and one 0.
float Noise::gradientDot(int ix, int iy, int iz, float fx, float fy, float fz) const {
    // The twelve edge directions of a cube keep the noise free of axis bias.
    switch (hash(ix, iy, iz, seed_) % 12u) {
    case 0:
        return fx + fy;
    case 1:
        return -fx + fy;
    case 2:
        return fx - fy;
    case 3:
        return -fx - fy;
    case 4:
        return fx + fz;
    case 5:
        return -fx + fz;
    case 6:
        return fx - fz;
    case 7:
        return -fx - fz;
    case 8:
        return fy + fz;
    case 9:
        return -fy + fz;
    case 10:
        return fy - fz;
    default:
        return -fy - fz;
    }
}

float Noise::at(float x, float y, float z, int periodX, int periodY) const {
    float flx = std::floor(x), fly = std::floor(y), flz = std::floor(z);
    int x0 = int(flx), y0 = int(fly), z0 = int(flz);
    float fx = x - flx, fy = y - fly, fz = z - flz;
    // xb wraps x0 + 1, so at x0 = period - 1 the far corner is corner 0 again. Sampling x and x +
    // period then hits the same gradients with the same fractions and gives equal values.
    int xa = wrap(x0, periodX), xb = wrap(x0 + 1, periodX);
    int ya = wrap(y0, periodY), yb = wrap(y0 + 1, periodY);
    float u = fade(fx), v = fade(fy), w = fade(fz);
    float n000 = gradientDot(xa, ya, z0, fx, fy, fz);
    float n100 = gradientDot(xb, ya, z0, fx - 1, fy, fz);
    float n010 = gradientDot(xa, yb, z0, fx, fy - 1, fz);
    float n110 = gradientDot(xb, yb, z0, fx - 1, fy - 1, fz);
    float n001 = gradientDot(xa, ya, z0 + 1, fx, fy, fz - 1);
    float n101 = gradientDot(xb, ya, z0 + 1, fx - 1, fy, fz - 1);
    float n011 = gradientDot(xa, yb, z0 + 1, fx, fy - 1, fz - 1);
    float n111 = gradientDot(xb, yb, z0 + 1, fx - 1, fy - 1, fz - 1);
    float nx00 = lerp(n000, n100, u), nx10 = lerp(n010, n110, u);
    float nx01 = lerp(n001, n101, u), nx11 = lerp(n011, n111, u);
    return lerp(lerp(nx00, nx10, v), lerp(nx01, nx11, v), w);
}

float Noise::fbm(float x, float y, float z, int octaves, float gain, int periodX,
                 int periodY) const {
    float sum = 0, amp = 1, norm = 0, freq = 1;
    // The period scales with int(freq) because the coordinate does: octave 2 samples x * 2 over a
    // lattice period doubled to match, so every octave still wraps at the same tile edge. The
    // per-octave offsets shift the pattern without stretching it, so they keep that period.
    for (int o = 0; o < octaves; ++o) {
        // shift each octave so lattice points of different octaves do not line up
        sum += amp * at(x * freq + o * 17.31f, y * freq + o * 5.77f, z * freq + o * 11.13f,
                        periodX * int(freq), periodY * int(freq));
        norm += amp;
        amp *= gain;
        freq *= 2;
    }
    // Dividing by norm, the sum of the amplitudes, makes the range independent of the octave
    // count. With 4 octaves at gain 0.6, norm is 1 + 0.6 + 0.36 + 0.216 = 2.176. octaves must be
    // at least 1 for norm to be positive.
    return sum / norm * 1.4f;
}

float Noise::ridged(float x, float y, float z, int octaves, float gain) const {
    float sum = 0, amp = 1, norm = 0, freq = 1;
    for (int o = 0; o < octaves; ++o) {
        // 1 - |n| peaks at 1 where the noise crosses zero, and squaring narrows those peaks into
        // crests. No period is passed here, so ridged does not tile.
        float n = 1.0f - std::fabs(at(x * freq + o * 3.1f, y * freq, z * freq - o * 7.9f));
        sum += amp * n * n;
        norm += amp;
        amp *= gain;
        freq *= 2;
    }
    return sum / norm;
}

} // namespace vx::assetgen
