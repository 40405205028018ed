#pragma once
// A chain: a walk through two-edge vertices, used to cut a path or a loop in its middle.
#include <memory>
#include <vector>

namespace vx {

class TCsommet;
class TCarete;

class Tchaine {
  public:
    // Walked vertices in order; the first is the start vertex. Not owned.
    std::vector<TCsommet*> sommets;
    // Walked edges; entry k joins sommets[k] and sommets[k+1]. Not owned.
    std::vector<TCarete*> aretes;

    void addStep(TCsommet* sommet, TCarete* arete);
    // The walk came back to its start vertex.
    bool isLoop() const;
    // The exact middle edge, or the later of the two middle edges.
    TCarete* middleArete() const;
    // From the base of a loop whose base has three edges: the walk along the third edge.
    std::unique_ptr<Tchaine> tailChain() const;
};

} // namespace vx
