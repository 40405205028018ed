#include "asset_tasks.h"

#include "asteroid_meshes.h"
#include "flag_images.h"
#include "frame_images.h"
#include "general_faces.h"
#include "gui_skin.h"
#include "marker_images.h"
#include "metal_image.h"
#include "planet_skins.h"
#include "pointer_images.h"
#include "shell_mesh.h"
#include "sound_effects.h"
#include "space_music.h"
#include "star_images.h"

namespace vx::assetgen {

namespace {

template <int K> bool pointer(const std::string& dir) {
    return writePointer(dir, K);
}
template <int P, bool Pleased> bool face(const std::string& dir) {
    return writeGeneralFace(dir, P, Pleased);
}
template <int K> bool asteroid(const std::string& dir) {
    return writeAsteroid(dir, K);
}
template <int K> bool sample(const std::string& dir) {
    return writeSoundEffect(dir, K);
}
template <int K> bool planetSkin(const std::string& dir) {
    return writePlanetSkin(dir, K);
}

} // namespace

std::vector<AssetTask> allTasks() {
    return {
        {"music/space.mp3", writeSpaceMusic},
        {"samples/explosion.mp3", sample<8>},
        {"samples/destroyedge1.mp3", sample<0>},
        {"samples/destroyedge2.mp3", sample<1>},
        {"samples/destroyedge3.mp3", sample<2>},
        {"samples/destroyedge4.mp3", sample<3>},
        {"samples/enterbutton.mp3", sample<4>},
        {"samples/leavebutton.mp3", sample<5>},
        {"samples/checkboxclick.mp3", sample<6>},
        {"samples/select.mp3", sample<7>},
        {"samples/bouge.mp3", sample<9>},
        {"samples/clickmenu.mp3", sample<10>},
        {"samples/clickgame.mp3", sample<11>},
        {"textures/mercury.png", planetSkin<0>},
        {"textures/venus.png", planetSkin<1>},
        {"textures/earth.png", planetSkin<2>},
        {"textures/mars.png", planetSkin<3>},
        {"textures/jupiter.png", planetSkin<4>},
        {"textures/saturn.png", planetSkin<5>},
        {"textures/uranus.png", planetSkin<6>},
        {"textures/neptune.png", planetSkin<7>},
        {"textures/sun.png", planetSkin<8>},
        {"textures/stars.png", writeSkyTile},
        {"textures/metal.png", writeMetal},
        {"textures/star1.png", writeStarSprite},
        {"textures/planetesel.png", writeHoverHalo},
        {"textures/score.png", writeTurnMarker},
        {"textures/gui.png", writeGuiSkin},
        {"textures/bordure.png", writeBorder},
        {"textures/banniere.png", writeBanner},
        {"textures/mouse.png", pointer<0>},
        {"textures/mousedestroy.png", pointer<1>},
        {"textures/mousedrag.png", pointer<2>},
        {"textures/mousesel.png", pointer<3>},
        {"textures/mouseturn.png", pointer<4>},
        {"textures/mouseattend.png", pointer<5>},
        {"textures/mousedir.png", pointer<6>},
        {"textures/gen1content.png", face<1, true>},
        {"textures/gen1pascontent.png", face<1, false>},
        {"textures/gen2content.png", face<2, true>},
        {"textures/gen2pascontent.png", face<2, false>},
        {"textures/flag_english.png", writeEnglishFlag},
        {"textures/flag_francais.png", writeFrenchFlag},
        {"meshes/planet.obj", writeShellMesh},
        {"meshes/asteroids/asteroid1.3ds", asteroid<0>},
        {"meshes/asteroids/asteroid2.3ds", asteroid<1>},
        {"meshes/asteroids/asteroid3.3ds", asteroid<2>},
        {"meshes/asteroids/asteroid4.3ds", asteroid<3>},
        {"meshes/asteroids/asteroid5.3ds", asteroid<4>},
        {"meshes/asteroids/asteroid6.3ds", asteroid<5>},
        {"meshes/asteroids/asteroid7.3ds", asteroid<6>},
        {"meshes/asteroids/asteroid8.3ds", asteroid<7>},
    };
}

} // namespace vx::assetgen
