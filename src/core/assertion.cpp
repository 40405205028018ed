#include "core/assertion.h"

namespace vx {

AssertFailure::AssertFailure(std::string unit, std::string place)
    : std::runtime_error("Echec de l'assert (" + unit + ", " + place + ")"),
      unit_(std::move(unit)), place_(std::move(place)) {}

} // namespace vx
