#pragma once
// A small board with its view, built by hand so each test knows where everything is.
#include <memory>

#include "board/graphe.h"
#include "engine/scene/firemanager.h"
#include "scene/grapheview.h"

namespace vx::testing {

struct WorldBoard {
    FireManager fires;
    WorldContext world;
    Tgraphe board;
    std::unique_ptr<GrapheView> view;
    Tplayer player;

    // Planets at the given board positions (x, y, z as the board stores them).
    explicit WorldBoard(std::initializer_list<glm::vec3> planets,
                        std::shared_ptr<MeshGeometry> shell = nullptr) {
        world.fireManager = &fires;
        world.shell = std::move(shell);
        view = std::make_unique<GrapheView>(board, world);
        board.setObserver(view.get());
        for (const glm::vec3& p : planets) board.addSommet(p.x / 2, p.y / 2, p.z);
    }
    void link(int i, int j) { board.addArete(i, j); }
    void ready() {
        board.buildAdjacency();
        board.labelComponents();
    }
    void cut(int edge) {
        board.selectArete(&board.arete(edge));
        board.removeSelectedArete(player);
    }
};

// A closed triangle fan around the origin: a unit octahedron.
std::shared_ptr<MeshGeometry> octahedron();

} // namespace vx::testing
