/*
 * Tests numeric helpers. approachValue moves a value toward a target at a rate over a time step
 * and snaps to the target within epsilon; the other helpers are raySphereHit, the random direction
 * and vector generators, and HSL to RGBA conversion with its per-channel hue helper. The ray and
 * HSL cases run as parameterised suites, each instance named after its case, and the random tests
 * seed the generator first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/random.h"
#include "core/utils.h"

namespace vx {
namespace {

TEST(ApproachValue, LongStepReachesTargetExactly) {
    // rate 2 closes the whole gap in 0.5 s; any longer step must not overshoot.
    EXPECT_EQ(approachValue(10.0, 4.0, 0.5, 2.0, 1e-6), 4.0);
    // Here rate times step is 6, far past the whole gap, and the result is still exactly the
    // target.
    EXPECT_EQ(approachValue(10.0, 4.0, 3.0, 2.0, 1e-6), 4.0);
}

TEST(ApproachValue, GapBelowEpsilonSnapsWhateverTheStep) {
    // A gap of 0.00005 is under epsilon 0.0001, so even a zero step lands on 1.0.
    EXPECT_EQ(approachValue(1.00005, 1.0, 0.0, 0.3, 0.0001), 1.0);
    EXPECT_EQ(approachValue(0.99995, 1.0, 1e-9, 0.3, 0.0001), 1.0);
}

TEST(ApproachValue, ShortStepClosesFractionOfGap) {
    // Rate times step is 0.2: from 0 toward 10 that gives 2, and from 10 toward 0 it leaves 8.
    EXPECT_DOUBLE_EQ(approachValue(0.0, 10.0, 0.1, 2.0, 1e-6), 2.0);
    EXPECT_DOUBLE_EQ(approachValue(10.0, 0.0, 0.1, 2.0, 1e-6), 8.0);
}

TEST(ApproachValue, RepeatedStepsDecayGeometricallyThenSnapToZero) {
    const double dt = 0.1, rate = 3.0, eps = 0.0001;
    double v = 1.0;
    int steps = 0;
    while (v != 0.0) {
        double next = approachValue(v, 0.0, dt, rate, eps);
        // While at least epsilon away, each step keeps 1 - 3 * 0.1 = 0.7 of the value.
        if (v >= eps) {
            EXPECT_NEAR(next, v * (1 - rate * dt), 1e-15) << "step " << steps;
        } else {
            EXPECT_EQ(next, 0.0);
        }
        v = next;
        ASSERT_LT(++steps, 1000) << "never reached the target";
    }
    // 0.7^k < 0.0001 first at k = 26, then one more call snaps to 0.
    EXPECT_EQ(steps, 27);
}

struct RayCase {
    const char* name;
    Vec3 start, direction, centre;
    float radius;
    bool hit;
};

// Lets googletest print the case name instead of the raw struct.
void PrintTo(const RayCase& c, std::ostream* os) {
    *os << c.name;
}

class RaySphere : public ::testing::TestWithParam<RayCase> {};

TEST_P(RaySphere, Hit) {
    const RayCase& c = GetParam();
    EXPECT_EQ(raySphereHit(c.start, c.direction, c.centre, c.radius), c.hit);
}

// A ray that only grazes the sphere is a miss, and a start inside is a hit whatever the direction.
// In the diagonal case, five units along the unit direction (0.6, 0.8, 0) from (1, 1, 1) reach the
// centre (4, 5, 1).
INSTANTIATE_TEST_SUITE_P(
    Cases, RaySphere,
    ::testing::Values(RayCase{"straightThrough", {0, 0, 0}, {1, 0, 0}, {5, 0, 0}, 1, true},
                      RayCase{"offsetInside", {0, 0, 0}, {1, 0, 0}, {5, 0.5f, 0}, 1, true},
                      RayCase{"tangentIsMiss", {0, 0, 0}, {1, 0, 0}, {5, 1, 0}, 1, false},
                      RayCase{"passesBeside", {0, 0, 0}, {1, 0, 0}, {5, 2, 0}, 1, false},
                      RayCase{
                          "startInsideLookingAway", {0, 0, 0}, {1, 0, 0}, {-0.5f, 0, 0}, 1, true},
                      RayCase{"wholeSphereBehind", {0, 0, 0}, {1, 0, 0}, {-5, 0, 0}, 1, false},
                      RayCase{"behindButOnTheLine", {0, 0, 0}, {0, 0, 1}, {0, 0.2f, -3}, 1, false},
                      RayCase{"diagonalRay", {1, 1, 1}, {0.6f, 0.8f, 0}, {4, 5, 1}, 0.5f, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RandomUnitVector, LengthOneAndHeightUniform) {
    seedRandom(12345);
    const int n = 20000;
    int bins[4] = {0, 0, 0, 0};
    double sumX = 0, sumY = 0;
    for (int k = 0; k < n; ++k) {
        Vec3 v = randomUnitVector();
        ASSERT_NEAR(v.length(), 1.0f, 1e-5f);
        ASSERT_GE(v.z, -1.0f);
        ASSERT_LT(v.z, 1.0f);
        // (z + 1) * 2 maps heights in [-1, 1) to bins 0 to 3, so z = 0.3 gives 2.6 and bin 2; the
        // min keeps a rounded 4 in the top bin.
        bins[std::min(3, static_cast<int>((v.z + 1) * 2))]++;
        sumX += v.x;
        sumY += v.y;
    }
    // Uniform on the sphere: each quarter of the height range holds a quarter of the draws.
    for (int b : bins)
        EXPECT_NEAR(b, n / 4, n / 40);
    EXPECT_NEAR(sumX / n, 0.0, 0.03);
    EXPECT_NEAR(sumY / n, 0.0, 0.03);
}

TEST(RandomVector, HasRequestedLength) {
    seedRandom(7);
    for (float a : {0.02f, 1.0f, 25.0f})
        EXPECT_NEAR(randomVector(a).length(), a, a * 1e-5f);
}

struct HslCase {
    const char* name;
    float h, s, l, a;
    Rgba want;
};

void PrintTo(const HslCase& c, std::ostream* os) {
    *os << c.name;
}

class Hsl : public ::testing::TestWithParam<HslCase> {};

TEST_P(Hsl, Converts) {
    const HslCase& c = GetParam();
    Rgba got = hslToRgba(c.h, c.s, c.l, c.a);
    EXPECT_NEAR(got.r, c.want.r, 1e-5f);
    EXPECT_NEAR(got.g, c.want.g, 1e-5f);
    EXPECT_NEAR(got.b, c.want.b, 1e-5f);
    // Alpha passes through unchanged, so it is compared exactly.
    EXPECT_EQ(got.a, c.want.a);
}

// The expected colours follow the usual HSL rule. For edgeCyan, m2 = l(1 + s) = 0.64 and m1 = 2l -
// m2 = 0.16. Above half lightness, lightBranch has m2 = l + s - ls = 0.875 and m1 = 0.625.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hsl,
    ::testing::Values(
        HslCase{"edgeCyan", 0.5f, 0.6f, 0.4f, 0.6f, {0.16f, 0.64f, 0.64f, 0.6f}},
        HslCase{"greyDark", 0.55f, 0.0f, 0.3f, 1.0f, {0.3f, 0.3f, 0.3f, 1.0f}},
        HslCase{"greyLight", 0.2f, 0.0f, 0.8f, 0.5f, {0.8f, 0.8f, 0.8f, 0.5f}},
        HslCase{"lightBranch", 0.5f, 0.5f, 0.75f, 1.0f, {0.625f, 0.875f, 0.875f, 1.0f}},
        HslCase{"pureBlue", 2.0f / 3.0f, 1.0f, 0.5f, 1.0f, {0.0f, 0.0f, 1.0f, 1.0f}},
        HslCase{"pureGreen", 1.0f / 3.0f, 1.0f, 0.5f, 1.0f, {0.0f, 1.0f, 0.0f, 1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HueToChannel, EachSegmentOfTheHueCircle) {
    const float m1 = 0.2f, m2 = 0.8f;
    // Hue 0.1 rises by 6 * 0.1 = 0.6 of the span, and hue 0.6 falls to 6 * (2/3 - 0.6) = 0.4 of
    // it.
    EXPECT_NEAR(hueToChannel(m1, m2, 0.1f), m1 + (m2 - m1) * 0.6f, 1e-6f); // rising
    EXPECT_FLOAT_EQ(hueToChannel(m1, m2, 0.3f), m2);                       // plateau
    EXPECT_NEAR(hueToChannel(m1, m2, 0.6f), m1 + (m2 - m1) * 0.4f, 1e-5f); // falling
    EXPECT_FLOAT_EQ(hueToChannel(m1, m2, 0.9f), m1);                       // floor
    // Only the fractional part counts.
    EXPECT_NEAR(hueToChannel(m1, m2, 2.1f), hueToChannel(m1, m2, 0.1f), 1e-5f);
}

} // namespace
} // namespace vx
