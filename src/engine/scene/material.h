#pragma once
// How a surface looks: its colours, its texture image and how it mixes with what lies behind.
#include <string>

#include <glm/glm.hpp>

namespace vx {

enum class Blending { Opaque, Transparency, Additive };
enum class TextureMode { Modulate, Replace };

struct Material {
    std::string name;
    // Image file name without extension; empty for no texture.
    std::string texture;
    Blending blending = Blending::Opaque;
    TextureMode textureMode = TextureMode::Modulate;
    // Lit materials take the light and the fog; unlit ones show their colour as it is.
    bool lit = true;
    // The texture's brightness becomes its opacity (black is clear).
    bool alphaFromIntensity = false;
    // Draw back faces too.
    bool bothFaces = false;
    // How many times the texture repeats across the surface.
    float textureScale = 1.0f;
    // On a sphere, the pole caps take the texture laid flat from above and below, so its
    // repeats do not pinch together there (a sky seen from inside).
    bool flatPoles = false;
    glm::vec4 ambient{0.2f, 0.2f, 0.2f, 1};
    glm::vec4 diffuse{0.8f, 0.8f, 0.8f, 1};
    glm::vec4 emission{0, 0, 0, 1};
};

} // namespace vx
