#pragma once
// The named materials of a scene and the folder their texture images come from.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/material.h"

namespace vx {

class MaterialLibrary {
  public:
    std::string textureDirectory;
    // Adds a material, or returns the existing one of that name.
    Material& add(const std::string& name);
    Material* find(const std::string& name);
    const Material* find(const std::string& name) const;
    std::size_t size() const { return materials_.size(); }
    const std::vector<std::unique_ptr<Material>>& materials() const { return materials_; }
    // The image file a material's texture is read from.
    std::string texturePath(const Material& m) const;

  private:
    std::vector<std::unique_ptr<Material>> materials_;
};

} // namespace vx
