/*
 * Materials sit behind unique_ptr, so references from add and find stay valid as more are added.
 * Lookup is a linear scan by name, and add keeps names unique by returning an existing match.
 */
#include "engine/scene/materiallibrary.h"

namespace vx {

Material& MaterialLibrary::add(const std::string& name) {
    if (Material* m = find(name))
        return *m;
    materials_.push_back(std::make_unique<Material>());
    materials_.back()->name = name;
    return *materials_.back();
}

Material* MaterialLibrary::find(const std::string& name) {
    for (auto& m : materials_)
        if (m->name == name)
            return m.get();
    return nullptr;
}

const Material* MaterialLibrary::find(const std::string& name) const {
    for (auto& m : materials_)
        if (m->name == name)
            return m.get();
    return nullptr;
}

std::string MaterialLibrary::texturePath(const Material& m) const {
    std::string dir = textureDirectory;
    // A directory "tex" with texture "sky" gives "tex/sky.png"; an empty directory gives
    // "sky.png".
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir + m.texture + ".png";
}

} // namespace vx
