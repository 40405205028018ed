// The material library of the game's scene: the named materials and their settings.
#include "app/gamescene.h"
#include "scene/planetview.h"
#include "scene/playercolours.h"

namespace vx {

void GameScene::buildMaterials() {
    MaterialLibrary& lib = scene_.materials;
    lib.textureDirectory = assetDirectory_ + "/textures";
    // Each material made through this gets a texture of its own name, so "stars" reads the "stars"
    // texture from textureDirectory.
    auto textured = [&lib](const std::string& name) -> Material& {
        Material& m = lib.add(name);
        m.texture = name;
        return m;
    };
    // A white diffuse leaves the texture's colours unscaled.
    for (const char* planet : planetKinds) {
        Material& m = textured(planet);
        m.diffuse = {1, 1, 1, 1};
    }
    Material& stars = textured("stars");
    stars.lit = false;
    stars.textureScale = 20;
    stars.flatPoles = true;
    stars.ambient = {0.65f, 0.5f, 0.39f, 1};
    stars.emission = {0.65f, 0.49f, 0.24f, 1};
    stars.diffuse = {1, 1, 1, 1};

    Material& gui = textured("gui");
    gui.lit = false;
    gui.blending = Blending::Transparency;
    gui.bothFaces = true;
    gui.diffuse = {1, 1, 1, 1};

    textured("bordure").textureMode = TextureMode::Replace;

    Material& score = textured("score");
    score.blending = Blending::Additive;
    score.alphaFromIntensity = true;
    score.textureMode = TextureMode::Replace;

    // The pointer's sprites add their light to what lies beneath them.
    for (const char* pointer : {"mouse", "mousedestroy", "mousedrag", "mousesel", "mouseturn",
                                "mouseattend", "mousedir"}) {
        Material& m = textured(pointer);
        m.blending = Blending::Additive;
        m.diffuse = {1, 1, 1, 1};
    }
    // find succeeds only because the loop above added "mousedir"; if that name leaves the list,
    // this dereferences null.
    lib.find("mousedir")->lit = false;

    Material& halo = textured("planetesel");
    halo.blending = Blending::Additive;
    halo.ambient = {0.2f, 0.2f, 0.2f, 0.1f};
    halo.diffuse = {0.8f, 0.8f, 0.8f, 0.3f};

    textured("metal").diffuse = {1, 1, 1, 1};
    // A captured planet's metal in its capturer's colour, and the ring round a planet a cut
    // would capture.
    for (int seat = 0; seat < 2; ++seat) {
        // Seats 0 and 1, so kPlayerMarkColours needs at least two entries.
        const MarkColour& c = kPlayerMarkColours[seat];
        // These are added directly rather than through textured, because their names differ from
        // the textures they use.
        Material& metal = lib.add(capturedMaterial(seat));
        metal.texture = "metal";
        metal.diffuse = {c.r, c.g, c.b, 1};
        // The capturer's colour is scaled to 45% for ambient and 35% for emission: a red of 1
        // gives an ambient of 0.45 and an emission of 0.35.
        metal.ambient = {0.45f * c.r, 0.45f * c.g, 0.45f * c.b, 1};
        metal.emission = {0.35f * c.r, 0.35f * c.g, 0.35f * c.b, 1};
        // The ring reuses the selection halo's picture, but it is unlit and carries the seat's
        // colour at 0.9 alpha.
        Material& ring = lib.add(captureMarkMaterial(seat));
        ring.texture = "planetesel";
        ring.blending = Blending::Additive;
        ring.lit = false;
        ring.diffuse = {c.r, c.g, c.b, 0.9f};
        ring.emission = {c.r, c.g, c.b, 1};
    }

    Material& star = textured("star1");
    star.blending = Blending::Additive;
    star.lit = false;
    star.alphaFromIntensity = true;
    star.textureMode = TextureMode::Replace;

    Material& banner = textured("banner");
    banner.lit = false;
    banner.textureMode = TextureMode::Replace;

    // The plate under the result of a game: a dark veil, no picture.
    Material& plate = lib.add("resultplate");
    plate.lit = false;
    plate.blending = Blending::Transparency;
    plate.bothFaces = true;
    plate.diffuse = {0.02f, 0.03f, 0.08f, 0.75f};
    // A chained assignment: both the ambient and the emission become fully zero.
    plate.ambient = plate.emission = {0, 0, 0, 0};

    // Untextured, so its colour comes from the diffuse alone.
    Material& asteroid = lib.add("asteroid");
    asteroid.ambient = {0, 0, 0, 1};
    asteroid.diffuse = {0.435f, 0.259f, 0.259f, 1};

    // The tutorial-style faces are unlit, so they show their textures at full brightness whatever
    // the scene's lighting.
    for (const char* face : {"gen1content", "gen1pascontent", "gen2content", "gen2pascontent"}) {
        Material& m = textured(face);
        m.lit = false;
        m.diffuse = {1, 1, 1, 1};
    }
}

} // namespace vx
