#include "asset_tasks.h"

#include "planet_skins.h"

namespace vx::assetgen {

namespace {

template <int K> bool planetSkin(const std::string& dir) { return writePlanetSkin(dir, K); }

} // namespace

std::vector<AssetTask> allTasks() {
    return {
        {"textures/mercury.png", planetSkin<0>}, {"textures/venus.png", planetSkin<1>},
        {"textures/earth.png", planetSkin<2>},   {"textures/mars.png", planetSkin<3>},
        {"textures/jupiter.png", planetSkin<4>}, {"textures/saturn.png", planetSkin<5>},
        {"textures/uranus.png", planetSkin<6>},  {"textures/neptune.png", planetSkin<7>},
        {"textures/sun.png", planetSkin<8>},
    };
}

} // namespace vx::assetgen
