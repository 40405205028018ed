#pragma once
// The one program every object is drawn with; uniforms pick the material's path.

namespace vx::shaders {

inline constexpr const char* vertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColour;
layout(location = 4) in mat4 aInstance;
uniform int uInstanced;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColour;
void main() {
    mat4 model = uInstanced == 1 ? aInstance : uModel;
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vUV = aUV;
    vColour = aColour;
    gl_Position = uProjection * uView * world;
}
)";

inline constexpr const char* fragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColour;
uniform sampler2D uTexture;
uniform int uHasTexture;
uniform int uReplace;
uniform int uAlphaFromIntensity;
uniform int uGlyph;
uniform float uTextureScale;
uniform int uLit;
uniform vec4 uAmbient;
uniform vec4 uDiffuse;
uniform vec4 uEmission;
uniform int uLight;
uniform vec3 uLightPosition;
uniform vec4 uLightAmbient;
uniform vec4 uLightDiffuse;
uniform vec3 uAttenuation;
uniform int uFog;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec4 uFogColour;
uniform vec3 uEye;
out vec4 fragColour;
void main() {
    vec4 base = uDiffuse;
    if (uLit == 1) {
        base = vec4(uEmission.rgb, uDiffuse.a);
        if (uLight == 1) {
            vec3 toLight = uLightPosition - vWorld;
            float d = length(toLight);
            float lambert = max(dot(normalize(vNormal), toLight / max(d, 1e-6)), 0.0);
            float att = 1.0 / max(uAttenuation.x + uAttenuation.y * d + uAttenuation.z * d * d, 1e-6);
            base.rgb += uAmbient.rgb * uLightAmbient.rgb + uDiffuse.rgb * uLightDiffuse.rgb * lambert * att;
        }
    }
    vec4 colour = base * vColour;
    if (uHasTexture == 1) {
        vec4 t = texture(uTexture, vUV * uTextureScale);
        if (uGlyph == 1) t = vec4(1.0, 1.0, 1.0, t.r);
        if (uAlphaFromIntensity == 1) t.a = (t.r + t.g + t.b) / 3.0;
        colour = uReplace == 1 ? t * vColour : colour * t;
    }
    if (uFog == 1 && uLit == 1) {
        float f = clamp((uFogEnd - length(vWorld - uEye)) / max(uFogEnd - uFogStart, 1e-6), 0.0, 1.0);
        colour.rgb = mix(uFogColour.rgb, colour.rgb, f);
    }
    fragColour = colour;
}
)";

} // namespace vx::shaders
