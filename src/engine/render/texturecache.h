#pragma once
// GL textures of the material library's images, loaded once on first use. A missing or
// unreadable image gives a plain grey texture and one message on stderr.
#include <string>
#include <unordered_map>

#include "engine/render/glresources.h"
#include "engine/scene/materiallibrary.h"

namespace vx {

class TextureCache {
  public:
    // The texture of a material; 0 when the material has no image.
    GLuint texture(const MaterialLibrary& library, const Material& material);
    int missingCount() const { return missing_; }

  private:
    std::unordered_map<std::string, GlTexture> textures_;
    int missing_ = 0;
};

} // namespace vx
