#include "audio/samples.h"

#include <filesystem>
#include <iostream>
#include <vector>

namespace vx {

int loadSamples(SampleLibrary& library, const std::string& directory) {
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        std::cerr << "No sound samples: directory \"" << directory
                  << "\" not found, the game runs without sound effects." << std::endl;
        return 0;
    }
    // With no audio device there is nothing to load into, and that was said already.
    if (!library.enabled())
        return 0;
    std::vector<std::string> names(kSampleNames.begin(), kSampleNames.end());
    std::vector<std::string> failed = library.loadDirectory(directory, names);
    for (const std::string& name : failed)
        std::cerr << "Sound sample \"" << name << "\" could not be read." << std::endl;
    return static_cast<int>(names.size() - failed.size());
}

} // namespace vx
