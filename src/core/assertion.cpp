#include "core/assertion.h"

#include <string_view>

namespace vx {

AssertFailure::AssertFailure(std::string unit, std::string place)
    : std::runtime_error("Echec de l'assert (" + unit + ", " + place + ")"),
      unit_(std::move(unit)), place_(std::move(place)) {}

std::string sourcePlace(const SourceLocation& where) {
    std::string_view file = where.file_name();
    // The compiler may give the whole path of the build machine: keep the project's part.
    for (std::string_view top : {"/src/", "/tests/", "/bench/", "/tools/"}) {
        const std::size_t at = file.rfind(top);
        if (at != std::string_view::npos) {
            file.remove_prefix(at + 1);
            break;
        }
    }
    return std::string(file) + ":" + std::to_string(where.line());
}

} // namespace vx
