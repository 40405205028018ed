#include "engine/platform/opendocument.h"

#include <filesystem>

#include <SDL.h>

namespace vx {

bool openDocument(const std::string& path) {
    std::error_code ec;
    std::string absolute = std::filesystem::absolute(path, ec).string();
    if (ec) return false;
    return SDL_OpenURL(("file://" + absolute).c_str()) == 0;
}

} // namespace vx
