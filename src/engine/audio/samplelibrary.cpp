/*
 * Keeps loaded samples as shared pointers in a list searched in order by case-insensitive name.
 * add loads through Sample::load, then either replaces a match in place or appends. find and share
 * hand out what is stored.
 */
#include "engine/audio/samplelibrary.h"

#include <strings.h>

namespace vx {

namespace {

bool sameName(const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

} // namespace

bool SampleLibrary::add(const std::string& name, const std::string& path) {
    if (!enabled_)
        return false;
    std::shared_ptr<Sample> sample = Sample::load(name, path);
    if (!sample)
        return false;
    // A match keeps its slot. A voice still holding the old sample through share keeps it alive,
    // while later lookups get the new one.
    for (auto& existing : samples_) {
        if (sameName(existing->name(), name)) {
            existing = std::move(sample);
            return true;
        }
    }
    samples_.push_back(std::move(sample));
    return true;
}

std::vector<std::string> SampleLibrary::loadDirectory(const std::string& directory,
                                                      const std::vector<std::string>& names) {
    std::vector<std::string> failed;
    for (const std::string& name : names) {
        // One failure does not stop the rest: names a, b, c with b missing load a and c and return
        // {b}.
        if (!add(name, directory + "/" + name))
            failed.push_back(name);
    }
    return failed;
}

const Sample* SampleLibrary::find(const std::string& name) const {
    // The pointer stays valid only while the library still holds that sample; replacing or
    // clearing it drops it.
    return share(name).get();
}

std::shared_ptr<const Sample> SampleLibrary::share(const std::string& name) const {
    for (const auto& sample : samples_) {
        if (sameName(sample->name(), name))
            return sample;
    }
    return nullptr;
}

} // namespace vx
