/*
 * Assembles the ordered list of asset jobs the generator runs. Each job pairs an output path
 * relative to the output folder with a writer that takes only that folder; writers needing more,
 * such as a sample id, an index or a size, get it bound in with std::bind. The list starts with
 * the slowest jobs, the music and the explosion, followed by the remaining samples, planet skins,
 * single files, pointers, icons, general faces and asteroids.
 */
#include "asset_tasks.h"

#include <iterator>

#include "asteroid_meshes.h"
#include "flag_images.h"
#include "frame_images.h"
#include "general_faces.h"
#include "gui_skin.h"
#include "icon_images.h"
#include "marker_images.h"
#include "metal_image.h"
#include "planet_skins.h"
#include "pointer_images.h"
#include "shell_mesh.h"
#include "sound_effects.h"
#include "space_music.h"
#include "star_images.h"

namespace vx::assetgen {

std::vector<AssetTask> allTasks() {
    using namespace std::placeholders;
    // the music and the explosion take longest, so they start first
    std::vector<AssetTask> tasks = {{"music/space.mp3", writeSpaceMusic},
                                    {std::string("samples/") + sampleName(SampleId::explosion),
                                     std::bind(writeSoundEffect, _1, SampleId::explosion)}};
    // The explosion is already queued at the front, so it is skipped here to keep it from being
    // written twice; the cast relies on the sample ids running from 0 to kSampleCount - 1.
    for (std::size_t k = 0; k < kSampleCount; ++k) {
        const auto sample = static_cast<SampleId>(k);
        if (sample != SampleId::explosion)
            tasks.push_back({std::string("samples/") + sampleName(sample),
                             std::bind(writeSoundEffect, _1, sample)});
    }
    // One skin per entry of planetKinds: the entry gives the file name and its index k tells
    // writePlanetSkin which kind to paint.
    for (int k = 0; k < static_cast<int>(std::size(planetKinds)); ++k)
        tasks.push_back({std::string("textures/") + planetKinds[k] + ".png",
                         std::bind(writePlanetSkin, _1, k)});
    // Writers that need nothing but the folder, appended after the per-kind jobs.
    std::vector<AssetTask> singles = {{"textures/stars.png", writeSkyTile},
                                      {"textures/metal.png", writeMetal},
                                      {"textures/star1.png", writeStarSprite},
                                      {"textures/planetesel.png", writeHoverHalo},
                                      {"textures/score.png", writeTurnMarker},
                                      {"textures/gui.png", writeGuiSkin},
                                      {"textures/bordure.png", writeBorder},
                                      {"textures/banner.png", writeBanner},
                                      {"textures/flag_english.png", writeEnglishFlag},
                                      {"textures/flag_francais.png", writeFrenchFlag},
                                      {"meshes/planet.obj", writeShellMesh}};
    tasks.insert(tasks.end(), singles.begin(), singles.end());
    // k indexes kPointerNames, so that table must hold at least seven names.
    for (int k = 0; k < 7; ++k)
        tasks.push_back(
            {std::string("textures/") + kPointerNames[k] + ".png", std::bind(writePointer, _1, k)});
    for (int size : kIconSizes)
        tasks.push_back({"icons/vortalix3d-" + std::to_string(size) + ".png",
                         std::bind(writeIconPng, _1, size)});
    tasks.push_back({"icons/vortalix3d.svg", writeIconSvg});
    // Four faces, pleased and not for each of players 1 and 2; for example, player 2 not pleased
    // gives textures/gen2pascontent.png.
    for (int player : {1, 2})
        for (bool pleased : {true, false})
            tasks.push_back({"textures/gen" + std::to_string(player) +
                                 (pleased ? "content" : "pascontent") + ".png",
                             std::bind(writeGeneralFace, _1, player, pleased)});
    // The files are numbered 1 to 8 while the writer's index runs 0 to 7, matching writeAsteroid's
    // own index + 1 naming; k = 0 writes asteroid1.3ds.
    for (int k = 0; k < 8; ++k)
        tasks.push_back({"meshes/asteroids/asteroid" + std::to_string(k + 1) + ".3ds",
                         std::bind(writeAsteroid, _1, k)});
    return tasks;
}

} // namespace vx::assetgen
