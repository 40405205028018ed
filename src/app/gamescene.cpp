#include "app/gamescene.h"

#include <cmath>

#include "core/random.h"
#include "core/utils.h"
#include "engine/scene/sprite.h"
#include "scene/scenemeshes.h"
#include "scene/vecconvert.h"

namespace vx {

void GameScene::buildBackdrop() {
    scene.fog.enabled = true;
    scene.fog.start = 10;
    scene.fog.end = 300;
    scene.background = {0, 0, 0, 1};
    Node& root = scene.root;

    mainlight = &root.add<OmniLight>("mainlight");
    mainlight->ambient = {0.8f, 0.8f, 0.8f, 1};
    mainlight->constantAttenuation = 1;
    mainlight->position = {0, 1, 0};

    asteroids = &root.add<Node>("asteroids");

    skysphere = &root.add<Sphere>("skysphere");
    skysphere->radius = 500;
    skysphere->inward = true;
    skysphere->slices = 24;
    skysphere->stacks = 16;
    skysphere->material = "stars";

    planetsel = &root.add<Sphere>("planetsel");
    planetsel->radius = 0.5f;
    planetsel->visible = false;
    planetsel->material = "planetesel";

    stars = &root.add<Node>("stars");

    GLBaseControl1 = &root.add<GuiRoot>("GLBaseControl1");
}

void GameScene::buildAimPoint() {
    ciblefactice = &scene.root.add<Node>("ciblefactice");
    ciblefactice->visible = false;
}

void GameScene::buildFarAsteroid() {
    far_asteroid = &scene.root.add<Sphere>("far_asteroid");
    far_asteroid->radius = 60;
    far_asteroid->slices = 4;
    far_asteroid->stacks = 3;
    far_asteroid->material = "asteroid";
    far_asteroid->visible = false;
}

void GameScene::makeStars() {
    for (int i = 0; i < 501; ++i) {
        auto& star = stars->add<Sprite>();
        star.material = "star1";
        star.depthWrite = false;
        float size = 1 + 0.6f * randomFloat();
        star.width = star.height = size;
        star.spin = 360 * randomFloat();
        star.position = toGlm(randomUnitVector()) * (50 + 50 * std::sqrt(randomFloat()));
    }
}

void GameScene::loadAsteroidMeshes() {
    vx::loadAsteroidMeshes(*asteroids, assetDirectory_ + "/meshes/asteroids");
}

void GameScene::loadShellMesh() {
    shellMesh = vx::loadShellMesh(assetDirectory_ + "/meshes/planet.obj");
}

WorldContext GameScene::worldContext(Camera* camera) {
    WorldContext world;
    world.fireManager = &fireManager;
    world.shell = shellMesh;
    world.asteroidMeshes = asteroids;
    world.farAsteroid = far_asteroid;
    world.camera = camera;
    return world;
}

} // namespace vx
