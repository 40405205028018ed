#pragma once
// A linked GL program with its uniforms looked up by name once.
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/render/glresources.h"

namespace vx {

class Shader {
  public:
    // Compiles and links; throws std::runtime_error with the driver's log on failure.
    Shader(const std::string& vertexSource, const std::string& fragmentSource);
    void use() const { glUseProgram(program_.id()); }
    GLint location(const char* name);
    void set(const char* name, int v);
    void set(const char* name, float v);
    void set(const char* name, const glm::vec2& v);
    void set(const char* name, const glm::vec3& v);
    void set(const char* name, const glm::vec4& v);
    void set(const char* name, const glm::mat4& v);

  private:
    GlProgram program_;
    std::unordered_map<std::string, GLint> locations_;
};

} // namespace vx
