#pragma once
// Stateless motion and geometry helpers shared by the rules and the scene.
#include <string>
#include <vector>

#include "core/vec3.h"

namespace vx {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// True when the ray from p along the unit direction d meets the sphere (c, r), or starts in it.
bool raySphereHit(const Vec3& p, const Vec3& d, const Vec3& c, float r);
// A direction uniform over the unit sphere (two draws: height, then angle).
Vec3 randomUnitVector();
// A random direction of length a.
Vec3 randomVector(float a);
// Appends directory + name of every file matching the mask ("*" and "?" wildcards), in the
// file system's listing order; with recursive, then those of every subdirectory.
void listFiles(const std::string& directory, const std::string& mask, bool recursive,
               std::vector<std::string>& list);
float hueToChannel(float m1, float m2, float hue);
Rgba hslToRgba(float h, float s, float l, float a);
// Moves value toward target by the fraction min(rate*dt, 1); snaps within epsilon.
double approachValue(double value, double target, double dt, double rate, double epsilon);

} // namespace vx
