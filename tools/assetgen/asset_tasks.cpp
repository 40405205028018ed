#include "asset_tasks.h"

#include "frame_images.h"
#include "gui_skin.h"
#include "marker_images.h"
#include "metal_image.h"
#include "planet_skins.h"
#include "star_images.h"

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
        {"textures/sun.png", planetSkin<8>},     {"textures/stars.png", writeSkyTile},
        {"textures/metal.png", writeMetal},      {"textures/star1.png", writeStarSprite},
        {"textures/planetesel.png", writeHoverHalo}, {"textures/score.png", writeTurnMarker},
        {"textures/gui.png", writeGuiSkin},      {"textures/bordure.png", writeBorder},
        {"textures/banniere.png", writeBanner},
    };
}

} // namespace vx::assetgen
