#pragma once
// The program objects are drawn with, built in variants: each material feature is compiled in
// or left out, so a software rasteriser runs only the work a surface needs.

namespace vx::shaders {

enum Feature : unsigned {
    Lit = 1u << 0,
    Light = 1u << 1,
    Textured = 1u << 2,
    Replace = 1u << 3,
    AlphaFromIntensity = 1u << 4,
    Glyph = 1u << 5,
    Fog = 1u << 6,
    // The texture laid flat along y by the surface's own position (a sphere's pole caps)...
    Flat = 1u << 7,
    // ...or faded in over the texture coordinates' as |y| rises through uFade.
    FlatFade = 1u << 8,
    // Fully covering: an opaque surface drawn into a picture that keeps coverage.
    Solid = 1u << 9,
    // A sphere only a few pixels across, drawn as one point of its width (uDotScale: pixels
    // covered by one world unit at distance 1), with the mean light and colour of its face.
    Dot = 1u << 10,
};

inline constexpr const char* vertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColour;
layout(location = 4) in mat4 aInstance;
uniform int uInstanced;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform float uTextureScale;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColour;
#if defined(FLAT) || defined(FLAT_FADE)
out vec3 vObject;
#endif
#ifdef DOT
uniform float uDotScale;
uniform vec3 uEye;
#endif
void main() {
    mat4 model = uInstanced == 1 ? aInstance : uModel;
#ifdef DOT
    vec4 world = vec4(model[3].xyz, 1.0);
    float distance = max(length(world.xyz - uEye), 1e-3);
    // As many pixels as the few-faced sphere it stands for covers: about 2.3 r squared.
    gl_PointSize = max(1.5 * length(model[0].xyz) * uDotScale / distance, 1.0);
#else
    vec4 world = model * vec4(aPosition, 1.0);
#endif
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vUV = aUV * uTextureScale;
    vColour = aColour;
#if defined(FLAT) || defined(FLAT_FADE)
    // On a unit sphere, tiles about as large as the coordinate tiles next to the caps.
    vObject = aPosition * (uTextureScale * 0.25);
#endif
    gl_Position = uProjection * uView * world;
}
)";

inline constexpr const char* fragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColour;
#if defined(FLAT) || defined(FLAT_FADE)
in vec3 vObject;
uniform vec2 uFade;
#endif
uniform sampler2D uTexture;
uniform vec4 uAmbient;
uniform vec4 uDiffuse;
uniform vec4 uEmission;
uniform vec3 uLightPosition;
uniform vec4 uLightAmbient;
uniform vec4 uLightDiffuse;
uniform vec3 uAttenuation;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec4 uFogColour;
uniform vec3 uEye;
out vec4 fragColour;
void main() {
#ifdef LIT
    vec4 base = vec4(uEmission.rgb, uDiffuse.a);
#ifdef LIGHT
    vec3 toLight = uLightPosition - vWorld;
    float d = length(toLight);
#ifdef DOT
    // The mean of a lit ball's face over its disc, seen at angle a from its light.
    float c = clamp(dot(normalize(uEye - vWorld), toLight / max(d, 1e-6)), -1.0, 1.0);
    float a = acos(c);
    float lambert = 2.0 / 3.0 * (sin(a) + (3.14159265 - a) * c) / 3.14159265;
#else
    float lambert = max(dot(normalize(vNormal), toLight / max(d, 1e-6)), 0.0);
#endif
    float att = 1.0 / max(uAttenuation.x + uAttenuation.y * d + uAttenuation.z * d * d, 1e-6);
    base.rgb += uAmbient.rgb * uLightAmbient.rgb + uDiffuse.rgb * uLightDiffuse.rgb * lambert * att;
#endif
#else
    vec4 base = uDiffuse;
#endif
    vec4 colour = base * vColour;
#ifdef TEXTURED
#if defined(DOT)
    // The smallest mipmap level: the texture's mean colour.
    vec4 t = textureLod(uTexture, vec2(0.5), 16.0);
#elif defined(FLAT)
    vec4 t = texture(uTexture, vObject.xz);
#elif defined(FLAT_FADE)
    float share = smoothstep(uFade.x, uFade.y, abs(normalize(vObject).y));
    vec4 t = mix(texture(uTexture, vUV), texture(uTexture, vObject.xz), share);
#else
    vec4 t = texture(uTexture, vUV);
#endif
#ifdef GLYPH
    t = vec4(1.0, 1.0, 1.0, t.r);
#endif
#ifdef ALPHA_FROM_INTENSITY
    t.a = (t.r + t.g + t.b) / 3.0;
#endif
#ifdef REPLACE
    colour = t * vColour;
#else
    colour *= t;
#endif
#endif
#ifdef FOG
    float f = clamp((uFogEnd - length(vWorld - uEye)) / max(uFogEnd - uFogStart, 1e-6), 0.0, 1.0);
    colour.rgb = mix(uFogColour.rgb, colour.rgb, f);
#endif
#ifdef SOLID
    colour.a = 1.0;
#endif
    fragColour = colour;
}
)";

} // namespace vx::shaders
