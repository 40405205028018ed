// The faces a sphere is drawn with for its size on screen.
#include <gtest/gtest.h>

#include "engine/render/worldbatches.h"

namespace vx {
namespace {

struct DetailCase {
    int slices, stacks;
    float pixels;
    int drawnSlices, drawnStacks;
};

TEST(SphereDetail, FewerFacesOnlyForSpheresAFewPixelsWide) {
    const DetailCase cases[] = {
        {16, 32, 200, 16, 32}, {16, 32, 24, 16, 32}, {16, 32, 23.9f, 8, 16},
        {16, 32, 8, 8, 16},    {16, 32, 7.9f, 6, 4}, {16, 32, 0.5f, 6, 4},
        // A coarse sphere keeps a drawable minimum.
        {4, 3, 1, 4, 3},       {8, 6, 2, 6, 4},
    };
    for (const DetailCase& c : cases) {
        auto shape = WorldBatches::sphereDetail(c.slices, c.stacks, c.pixels);
        EXPECT_EQ(shape.slices, c.drawnSlices) << c.slices << "x" << c.stacks << " at " << c.pixels;
        EXPECT_EQ(shape.stacks, c.drawnStacks) << c.slices << "x" << c.stacks << " at " << c.pixels;
    }
}

} // namespace
} // namespace vx
