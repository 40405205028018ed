#pragma once
// The classes a component falls into once one of its edges is cut, found without copying it.
#include <cstdint>
#include <vector>

#include "ai/composante.h"

namespace vx {

// kept: the part holding the component's first vertex; split: the other part, -1 when the cut
// leaves the component whole.
struct CutClasses {
    int kept = -1;
    int split = -1;
};

// Reads the component as if the edge were gone; keeps its working arrays between calls.
class CutProbe {
  public:
    CutClasses classesAfterCut(const Tcomposante& composante, const TCarete& cut);

  private:
    void flood(const TCsommet* start, std::uint8_t label, const TCarete& cut);
    int classOfPart(const Tcomposante& composante, std::uint8_t label, const TCarete& cut) const;
    std::int32_t pendantLength(const Tcomposante& composante, std::uint8_t label,
                               const TCarete& cut) const;

    std::vector<std::uint8_t> part_;
    std::vector<const TCsommet*> stack_;
};

} // namespace vx
