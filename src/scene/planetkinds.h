#pragma once
// The planet skins, one texture each (textures/<kind>.png): one list for the game, which draws
// one at random for each planet, and for the asset generator, which paints them.

namespace vx {

inline constexpr const char* planetKinds[9] = {"mercury", "venus",  "earth",   "mars", "jupiter",
                                               "saturn",  "uranus", "neptune", "sun"};

} // namespace vx
