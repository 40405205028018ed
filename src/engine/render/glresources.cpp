/*
 * Makes and deletes GL object names for the owning wrappers. Each make function asks GL for one
 * new name and hands it to a wrapper, which calls the matching delete function when it is reset or
 * destroyed. makeColourFramebuffer builds on these to pair a framebuffer with a colour
 * renderbuffer.
 */
#include "engine/render/glresources.h"

namespace vx {

void deleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
void deleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
void deleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
void deleteProgram(GLuint id) {
    // Programs are deleted by name alone, not through an array of names.
    glDeleteProgram(id);
}
void deleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
void deleteRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}

GlBuffer makeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return GlBuffer(id);
}
GlVertexArray makeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return GlVertexArray(id);
}
GlTexture makeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return GlTexture(id);
}
GlFramebuffer makeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return GlFramebuffer(id);
}
GlRenderbuffer makeRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return GlRenderbuffer(id);
}

bool makeColourFramebuffer(int width, int height, int samples, GlFramebuffer& framebuffer,
                           GlRenderbuffer& colour) {
    // Assigning to the outputs first deletes any objects they held.
    framebuffer = makeFramebuffer();
    colour = makeRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, colour.id());
    if (samples > 0)
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    else
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    // The current binding is saved and put back, so a caller drawing into another framebuffer is
    // not disturbed; the renderbuffer binding, though, is left changed.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour.id());
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    // On failure both objects are deleted, so the caller never holds half of a pair.
    if (!complete) {
        framebuffer.reset();
        colour.reset();
    }
    return complete;
}

} // namespace vx
