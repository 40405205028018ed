#include "engine/io/exedir.h"

#include <filesystem>

namespace vx {

std::string executableDirectory() {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) {
        std::filesystem::path here = std::filesystem::current_path(error);
        return error ? std::string(".") : here.string();
    }
    return exe.parent_path().string();
}

} // namespace vx
