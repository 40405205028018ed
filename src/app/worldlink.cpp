// Where the shell meets the board's views: the meshes read at start-up and what a board view
// borrows from the main scene.
#include "app/mainform.h"
#include "scene/scenemeshes.h"

namespace vx {

void TForm1::loadAsteroidMeshes() {
    vx::loadAsteroidMeshes(*asteroids, options_.assetDirectory + "/meshes/asteroids");
}

void TForm1::loadShellMesh() { shellMesh = vx::loadShellMesh(options_.assetDirectory + "/meshes/planet.obj"); }

WorldContext TForm1::worldContext() {
    WorldContext world;
    world.fireManager = &fireManager;
    world.shell = shellMesh;
    world.asteroidMeshes = asteroids;
    world.farAsteroid = far_asteroid;
    world.camera = camera;
    return world;
}

} // namespace vx
