#include "ai/levels.h"

#include "ai/choose.h"

namespace vx {

const char* levelName(ComputerLevel level) {
    switch (level) {
    case ComputerLevel::beginner:
        return "beginner";
    case ComputerLevel::easy:
        return "easy";
    case ComputerLevel::normal:
        return "normal";
    case ComputerLevel::expert:
        return "expert";
    }
    return "normal";
}

bool parseLevel(std::string_view name, ComputerLevel& level) {
    for (ComputerLevel candidate : {ComputerLevel::beginner, ComputerLevel::easy,
                                    ComputerLevel::normal, ComputerLevel::expert}) {
        if (name == levelName(candidate)) {
            level = candidate;
            return true;
        }
    }
    return false;
}

TArete* chooseAreteAtLevel(const Tgraphe& board, ComputerLevel level) {
    // Only the normal computer plays yet; the other levels follow it until they are written.
    (void)level;
    return chooseComputerArete(board);
}

} // namespace vx
