#pragma once
// The computer's view of a whole position: its components, the parity summary, the score of a
// position and the choice of the edge to cut.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ai/composante.h"

namespace vx {

// Text label of every summary value: bit 2, bit 1, bit 0.
extern const std::array<const char*, 8> summaryLabels;

// A set of class codes, one bit per code.
using ClassSet = std::uint32_t;

constexpr ClassSet classSet(std::initializer_list<std::uint8_t> codes) {
    ClassSet set = 0;
    for (std::uint8_t c : codes)
        set |= ClassSet{1} << c;
    return set;
}

inline constexpr ClassSet everyClass = classSet({0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17});

// What a class weighs in a position's score; class 12 counts through its own toggle.
int classWeight(std::uint8_t code);

class TGameConfiguration {
  public:
    explicit TGameConfiguration(int count);
    TGameConfiguration(const TGameConfiguration&) = delete;
    TGameConfiguration& operator=(const TGameConfiguration&) = delete;

    std::vector<std::unique_ptr<Tcomposante>> composantes;
    std::int32_t eeoCount = 0;
    std::int32_t oovCount = 0;

    std::unique_ptr<TGameConfiguration> clone() const;
    void append(std::unique_ptr<Tcomposante> composante);
    // Three parity bits; also counts the class 12 and class 2 components.
    int summarize();
    // Lower is better for the player who has just cut.
    int evaluate();
    std::int32_t totalAretes() const;
    TCarete* lastComposanteArete() const;
    Tcomposante* findComposante(std::uint8_t code);

    TCarete* firstCapture(ClassSet classes);
    TCarete* firstDoubleCapture(ClassSet classes);
    TCarete* firstCycleArete(bool anyDegree, ClassSet classes);

    // One-move look-ahead: the cut whose position scores lowest, the earliest among equals.
    std::int32_t search();
    // The same look-ahead on a whole copy of the position for every cut; search must agree.
    std::int32_t searchReference();
    // The board edge number of the edge to cut.
    std::int32_t chooseArete();

  private:
    std::int32_t chooseOnSummary001();
    std::int32_t chooseOnSummary010();
};

} // namespace vx
