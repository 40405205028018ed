/*
 * Vector arithmetic by value: the plain operators return a new Vec3 and the compound ones change
 * it in place, with dot, cross and length for geometry.
 */
#pragma once
// A plain 3D vector of floats for the rules and layout code, which must not depend on the engine.
#include <cmath>

namespace vx {

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // Dividing by zero is not checked; float rules then give infinities or NaN.
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    // Equality compares the three floats exactly, with no tolerance.
    constexpr bool operator==(const Vec3&) const = default;

    constexpr float dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    // The standard cross product: (1,0,0) × (0,1,0) = (0,0,1).
    constexpr Vec3 cross(const Vec3& o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    float length() const { return std::sqrt(dot(*this)); }
};

// Lets a scalar stand on the left, as in 2 * v.
inline constexpr Vec3 operator*(float s, const Vec3& v) { return v * s; }
inline float distance(const Vec3& a, const Vec3& b) { return (a - b).length(); }

} // namespace vx
