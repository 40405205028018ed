#pragma once
// The one process-wide uniform random generator. Seeded from the clock at start-up; tests and
// the command-line tool may seed it to replay a run.
#include <cstdint>

namespace vx {

// Reseeds the generator.
void seedRandom(std::uint64_t seed);
// Reseeds the generator from the high-resolution clock.
void seedRandomFromClock();
// A float uniform in [0, 1).
float randomFloat();
// An integer uniform in 0..n-1; 0 when n <= 0.
int randomInt(int n);

} // namespace vx
