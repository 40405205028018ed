#pragma once
// The named samples of the game, decoded into memory once so that playing a sound never reads a
// file. Names are matched without regard to letter case.
#include "engine/audio/sample.h"

#include <memory>
#include <string>
#include <vector>

namespace vx {

class SampleLibrary {
  public:
    SampleLibrary() = default;
    SampleLibrary(const SampleLibrary&) = delete;
    SampleLibrary& operator=(const SampleLibrary&) = delete;

    // Loads the file under the given name, replacing a sample of the same name; false when
    // the library is disabled or the file cannot be decoded.
    bool add(const std::string& name, const std::string& path);
    // Loads `directory`/name for each name, in order; returns the names that failed.
    std::vector<std::string> loadDirectory(const std::string& directory,
                                           const std::vector<std::string>& names);
    // The sample of that name in any letter case, or null.
    const Sample* find(const std::string& name) const;
    // The same, shared: a voice keeps its sample alive even if the library replaces it.
    std::shared_ptr<const Sample> share(const std::string& name) const;
    std::size_t size() const { return samples_.size(); }
    void clear() { samples_.clear(); }

    // With no audio device there is nowhere to put buffers: a disabled library loads nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

  private:
    std::vector<std::shared_ptr<Sample>> samples_;
    bool enabled_ = true;
};

} // namespace vx
