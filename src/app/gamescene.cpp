/*
 * Builds the game's scene graph: the backdrop, the aim point, the far asteroid, the stars and the
 * loaded meshes, each hung under the scene's root. The build steps keep raw pointers to the nodes
 * they add, which the later steps and worldContext use. A board's view is the only node added from
 * outside, moved to the front of the root's children.
 */
#include "app/gamescene.h"

#include <cmath>

#include "core/random.h"
#include "core/utils.h"
#include "engine/scene/sprite.h"
#include "scene/scenemeshes.h"
#include "scene/vecconvert.h"

namespace vx {

// Sets asteroids_ and stars_, which loadAsteroidMeshes and makeStars dereference, so this must run
// before either of them.
void GameScene::buildBackdrop() {
    scene_.fog.enabled = true;
    scene_.fog.start = 10;
    scene_.fog.end = 300;
    scene_.background = {0, 0, 0, 1};
    Node& root = scene_.root;

    mainlight_ = &root.add<OmniLight>("mainlight");
    mainlight_->ambient = {0.8f, 0.8f, 0.8f, 1};
    mainlight_->constantAttenuation = 1;
    mainlight_->position = {0, 1, 0};

    asteroids_ = &root.add<Node>("asteroids");

    skysphere_ = &root.add<Sphere>("skysphere");
    skysphere_->radius = 500;
    skysphere_->inward = true;
    skysphere_->slices = 24;
    skysphere_->stacks = 16;
    skysphere_->material = "stars";

    hoverHalo_ = &root.add<Sphere>("hoverHalo");
    hoverHalo_->radius = 0.5f;
    hoverHalo_->visible = false;
    hoverHalo_->material = "planetesel";

    stars_ = &root.add<Node>("stars");

    controls_ = &root.add<GuiRoot>("controls");
}

void GameScene::buildAimPoint() {
    menuAimPoint_ = &scene_.root.add<Node>("menuAimPoint");
    menuAimPoint_->visible = false;
}

void GameScene::buildFarAsteroid() {
    farAsteroid_ = &scene_.root.add<Sphere>("farAsteroid");
    farAsteroid_->radius = 60;
    farAsteroid_->slices = 4;
    farAsteroid_->stacks = 3;
    farAsteroid_->material = "asteroid";
    farAsteroid_->visible = false;
}

void GameScene::makeStars() {
    for (int i = 0; i < 501; ++i) {
        auto& star = stars_->add<Sprite>();
        star.material = "star1";
        star.depthWrite = false;
        // Sizes run from 1 to 1.6 units; sqrt of the draw pushes the distance toward 100: a draw
        // of 0.25 gives 75 units, not 62.5.
        float size = 1 + 0.6f * randomFloat();
        star.width = star.height = size;
        star.spin = 360 * randomFloat();
        star.position = toGlm(randomUnitVector()) * (50 + 50 * std::sqrt(randomFloat()));
    }
}

void GameScene::loadAsteroidMeshes() {
    vx::loadAsteroidMeshes(*asteroids_, assetDirectory_ + "/meshes/asteroids");
}

void GameScene::loadShellMesh() {
    shellMesh_ = vx::loadShellMesh(assetDirectory_ + "/meshes/planet.obj");
}

void GameScene::showBoard(std::unique_ptr<Node> boardView) {
    // The reference is taken before the move, since boardView is empty once addChild owns the
    // node.
    Node& view = *boardView;
    scene_.root.addChild(std::move(boardView));
    scene_.root.moveFirst(view);
}

void GameScene::dropBoard(Node& boardView) { scene_.root.removeChild(boardView); }

// The context holds borrowed pointers into this scene; a field is null if its build or load step
// has not run, or if the shell could not be read.
WorldContext GameScene::worldContext(Camera* camera) {
    WorldContext world;
    world.fireManager = &fireManager_;
    world.shell = shellMesh_;
    world.asteroidMeshes = asteroids_;
    world.farAsteroid = farAsteroid_;
    world.camera = camera;
    return world;
}

} // namespace vx
