#pragma once
// The scene builder: the scene with its fog and materials, the light, the sky, the stars, the
// asteroid meshes and the planets' shell, the hover halo, the menu's aim point, and what a
// board's view borrows from them. The camera is the camera rig's; the heads-up display is its
// own part.
#include <memory>
#include <string>

#include "engine/gui/root.h"
#include "engine/scene/camera.h"
#include "engine/scene/firemanager.h"
#include "engine/scene/meshgeometry.h"
#include "engine/scene/omnilight.h"
#include "engine/scene/scene.h"
#include "engine/scene/sphere.h"
#include "scene/grapheview.h"

namespace vx {

class GameScene {
  public:
    // Textures, meshes and the rest are read from under `assetDirectory`.
    explicit GameScene(std::string assetDirectory) : assetDirectory_(std::move(assetDirectory)) {}

    // The 29 named materials and their settings.
    void buildMaterials();
    // The fog, the light, the asteroid meshes' holder, the sky, the halo, the stars' holder and
    // the root of the in-scene controls, in this order under the root.
    void buildBackdrop();
    // The menu view's aim point, after the controls.
    void buildAimPoint();
    // The coarse asteroid shown far from the camera.
    void buildFarAsteroid();
    // 501 stars scattered between 50 and 100 units from the centre.
    void makeStars();
    void loadAsteroidMeshes();
    // The captured planets' shell, read once here and shared by every capture.
    void loadShellMesh();
    // What a board's view borrows from this scene, seen through `camera`.
    WorldContext worldContext(Camera* camera);

    // A board's view joins the scene first among the root's children, so that it steps last;
    // its going takes it out again.
    void showBoard(std::unique_ptr<Node> boardView);
    void dropBoard(Node& boardView);

    Scene& scene() { return scene_; }
    const Scene& scene() const { return scene_; }
    OmniLight& mainlight() const { return *mainlight_; }
    Sphere& skysphere() const { return *skysphere_; }
    // The hover halo.
    Sphere& hoverHalo() const { return *hoverHalo_; }
    Node& stars() const { return *stars_; }
    // The root of the menu's and the game view's controls.
    GuiRoot& controls() const { return *controls_; }
    // The menu view's aim point at the scene's origin.
    Node& menuAimPoint() const { return *menuAimPoint_; }
    // Drives every planet's fire; stepped once per tick after the scene.
    FireManager& fireManager() { return fireManager_; }
    // The shell shape; null when meshes/planet.obj could not be read.
    const std::shared_ptr<MeshGeometry>& shellMesh() const { return shellMesh_; }

  private:
    std::string assetDirectory_;
    Scene scene_;
    OmniLight* mainlight_ = nullptr;
    Node* asteroids_ = nullptr;
    Sphere* skysphere_ = nullptr;
    Sphere* hoverHalo_ = nullptr;
    Node* stars_ = nullptr;
    GuiRoot* controls_ = nullptr;
    Node* menuAimPoint_ = nullptr;
    Sphere* farAsteroid_ = nullptr;
    FireManager fireManager_;
    std::shared_ptr<MeshGeometry> shellMesh_;
};

} // namespace vx
