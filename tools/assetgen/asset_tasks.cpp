#include "asset_tasks.h"

#include "flag_images.h"
#include "frame_images.h"
#include "general_faces.h"
#include "gui_skin.h"
#include "marker_images.h"
#include "metal_image.h"
#include "planet_skins.h"
#include "pointer_images.h"
#include "star_images.h"

namespace vx::assetgen {

namespace {

template <int K> bool pointer(const std::string& dir) { return writePointer(dir, K); }
template <int P, bool Pleased> bool face(const std::string& dir) {
    return writeGeneralFace(dir, P, Pleased);
}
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
        {"textures/mouse.png", pointer<0>},      {"textures/mousedestroy.png", pointer<1>},
        {"textures/mousedrag.png", pointer<2>},  {"textures/mousesel.png", pointer<3>},
        {"textures/mouseturn.png", pointer<4>},  {"textures/mouseattend.png", pointer<5>},
        {"textures/mousedir.png", pointer<6>},
        {"textures/gen1content.png", face<1, true>},
        {"textures/gen1pascontent.png", face<1, false>},
        {"textures/gen2content.png", face<2, true>},
        {"textures/gen2pascontent.png", face<2, false>},
        {"textures/flag_english.png", writeEnglishFlag},
        {"textures/flag_francais.png", writeFrenchFlag},
    };
}

} // namespace vx::assetgen
