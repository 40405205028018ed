#pragma once
// A connected component of the position: its analysis vertices and edges, its class, and the
// structural questions the move choice asks of it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ai/carete.h"
#include "ai/chaine.h"
#include "ai/csommet.h"

namespace vx {

// Class codes: for three or more vertices a bit set (8 even edge count, 4 even active-vertex
// count, 2 no dangling path, 1 even non-zero dangling total); 16 a lone edge, 17 a lone planet.
namespace classcode {
inline constexpr std::uint8_t Ooo = 0, Ooe = 1, Oov = 2, Oeo = 4, Oee = 5, Oev = 6;
inline constexpr std::uint8_t Eoo = 8, Eoe = 9, Eov = 10, Eeo = 12, Eee = 13, Eev = 14;
inline constexpr std::uint8_t IE = 16, IV = 17;
inline constexpr int count = 18;
} // namespace classcode

// Text label of every class code; the four codes that cannot occur are blank.
extern const std::array<const char*, classcode::count> classLabels;

// The class of a connected component from its counts; pendant is its dangling-path total.
std::uint8_t classCodeOf(std::size_t sommetCount, std::size_t areteCount, std::size_t activeCount,
                         std::int32_t pendant);

class Tcomposante {
  public:
    Tcomposante() = default;
    ~Tcomposante();
    Tcomposante(const Tcomposante&) = delete;
    Tcomposante& operator=(const Tcomposante&) = delete;

    std::vector<std::unique_ptr<TCsommet>> sommets;
    std::vector<std::unique_ptr<TCarete>> aretes;
    std::uint8_t classCode = 0;
    bool dirty = true;

    TCsommet* findSommet(std::int32_t boardIndex) const;
    void addSommet(std::int32_t boardIndex);
    // Checks that both planets are in the component.
    void addArete(std::int32_t boardIndex1, std::int32_t boardIndex2, std::int32_t edgeBoardIndex);
    // Detaches the edge and swaps the last edge into its slot; hands the edge back when found.
    std::unique_ptr<TCarete> removeArete(TCarete* arete);
    // A fresh copy whose vertex edge lists follow the component's edge order.
    std::unique_ptr<Tcomposante> clone() const;

    // Cached until the component changes.
    std::uint8_t classify();
    std::int32_t activeSommetCount() const;
    std::int32_t pendantLength() const;
    // Numbers the connected parts in list order of their first vertex; returns their count.
    std::int32_t labelParts();
    bool isConnected();
    // Moves the part not holding the first vertex into a new component; none when connected.
    std::unique_ptr<Tcomposante> split();
    // Whether b can be reached from a without crossing the edge: the edge lies on a cycle.
    bool linkedWithout(TCsommet* a, TCsommet* b, const TCarete* arete);
    // The longest chain with an odd edge count, the first built among equals; none if no odd one.
    std::unique_ptr<Tchaine> longestOddChain() const;

  private:
    void markPart(TCsommet* sommet, std::int32_t label);
    bool reachable(TCsommet* from, const TCsommet* target, const TCarete* arete);
    std::unique_ptr<Tchaine> buildChain(TCsommet* start, TCarete* first) const;
};

} // namespace vx
