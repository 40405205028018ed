#include "audio/samples.h"

#include <filesystem>
#include <vector>

#include "engine/audio/soundfile.h"
#include "engine/io/safefile.h"

namespace vx {

int loadSamples(SampleLibrary& library, const std::string& directory) {
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        reportFile(directory, "no sound samples: folder not found, the game runs without "
                              "sound effects");
        return 0;
    }
    // With no audio device there is nothing to load into, and that was said already.
    if (!library.enabled())
        return 0;
    std::vector<std::string> names(kSampleNames.begin(), kSampleNames.end());
    std::vector<std::string> failed = library.loadDirectory(directory, names);
    for (const std::string& name : failed) {
        // Asked again for the reason: only failures pay for it.
        SoundFile probe;
        std::string path = directory + "/" + name;
        std::string why = probe.open(path) ? "the audio device refused it" : probe.error();
        reportFile(path, "sound sample could not be read (" + why + "), skipped");
    }
    return static_cast<int>(names.size() - failed.size());
}

} // namespace vx
