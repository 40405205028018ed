#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vx::assetgen {

// One asset (or one group of files) to write into the output folder.
struct AssetTask {
    std::string name;
    std::function<bool(const std::string& outDir)> run;
};

// Every asset of the game, longest to make first.
std::vector<AssetTask> allTasks();

} // namespace vx::assetgen
