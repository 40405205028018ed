#pragma once

#include <string>
#include <vector>

namespace vx::assetgen {

// One asset (or one group of files) to write into the output folder.
struct AssetTask {
    const char* name;
    bool (*run)(const std::string& outDir);
};

// Every asset of the game, longest to make first.
std::vector<AssetTask> allTasks();

} // namespace vx::assetgen
