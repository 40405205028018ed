/*
 * Builds a GL program from vertex and fragment source and sets its uniforms by name. The
 * constructor compiles each stage, links both into program_, and throws std::runtime_error
 * carrying the driver's log if a stage or the link fails. Every set overload asks location for the
 * uniform's slot. location queries GL once per name and then answers from locations_. glUniform
 * writes into whichever program is bound, so use must come before set.
 */
#include "engine/render/shader.h"

#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

namespace vx {

namespace {

// On failure the shader object is deleted before throwing. The log is cut to 2047 characters plus
// its terminator.
GLuint compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return s;
}

} // namespace

Shader::Shader(const std::string& vertexSource, const std::string& fragmentSource) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource.c_str());
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource.c_str());
    program_ = GlProgram(glCreateProgram());
    glAttachShader(program_.id(), vs);
    glAttachShader(program_.id(), fs);
    glLinkProgram(program_.id());
    // Once the shader objects are attached they are no longer needed, so they are deleted before
    // the link status is checked. The throw below then has no shader objects left to release.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_.id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_.id(), sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader does not link: ") + log);
    }
}

GLint Shader::location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end())
        return it->second;
    // A name the program lacks, or a uniform the linker dropped, gives -1. That value is cached
    // too, and GL ignores glUniform calls at location -1.
    GLint loc = glGetUniformLocation(program_.id(), name);
    locations_.emplace(name, loc);
    return loc;
}

void Shader::set(const char* name, int v) {
    glUniform1i(location(name), v);
}
void Shader::set(const char* name, float v) {
    glUniform1f(location(name), v);
}
void Shader::set(const char* name, const glm::vec2& v) {
    glUniform2fv(location(name), 1, glm::value_ptr(v));
}
void Shader::set(const char* name, const glm::vec3& v) {
    glUniform3fv(location(name), 1, glm::value_ptr(v));
}
void Shader::set(const char* name, const glm::vec4& v) {
    glUniform4fv(location(name), 1, glm::value_ptr(v));
}
void Shader::set(const char* name, const glm::mat4& v) {
    glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(v));
}

} // namespace vx
