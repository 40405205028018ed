#pragma once
// The players' own colours in the scene: the marks of the planets a cut would capture and of
// the planets each has captured.
namespace vx {

struct MarkColour {
    float r, g, b;
};

// Player 1's warm orange and player 2's light blue: apart in hue and in brightness.
inline constexpr MarkColour kPlayerMarkColours[2] = {{1.0f, 0.45f, 0.2f}, {0.35f, 0.65f, 1.0f}};

// The material a planet wears once a player has captured it, and the ring that marks a planet
// a cut would capture for that player; seat 0 or 1.
inline const char* capturedMaterial(int seat) { return seat == 0 ? "capturedBy1" : "capturedBy2"; }
inline const char* captureMarkMaterial(int seat) { return seat == 0 ? "captureMark1" : "captureMark2"; }

} // namespace vx
