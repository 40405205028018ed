#pragma once

#include <string>

// Where the build wrote the generated assets (beside the game's executable).
inline std::string assetPath(const std::string& relative) {
    return std::string(VX_ASSET_DIR) + "/" + relative;
}
