/*
 * Stateless geometry, random-direction, directory-listing and colour helpers. The random
 * directions draw from the process-wide generator of core/random.
 */
#include "core/utils.h"

#include <algorithm>
#include <cmath>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include "core/random.h"

namespace vx {

bool raySphereHit(const Vec3& p, const Vec3& d, const Vec3& c, float r) {
    Vec3 v = c - p;
    float vv = v.dot(v);
    // A start inside the sphere counts as a hit at once; otherwise a centre behind the start (b <
    // 0) is missed.
    if (r * r > vv) return true;
    float b = v.dot(d);
    if (b < 0) return false;
    // With unit d, h is r² minus the squared distance from c to the ray's line. For example, p =
    // 0, d = (1,0,0), c = (5,1,0) and r = 2 give vv = 26 and b = 5, so h = (4 − 26) + 25 = 3 > 0,
    // a hit.
    float h = (r * r - vv) / d.dot(d) + b * b;
    return h > 0;
}

Vec3 randomUnitVector() {
    float u1 = randomFloat();
    float u2 = randomFloat();
    // A uniform height with a uniform angle spreads points evenly over the sphere; the max keeps
    // sqrt's argument from going negative.
    float z = 2 * u1 - 1;
    float theta = 2 * static_cast<float>(M_PI) * u2;
    float s = std::sqrt(std::max(0.0f, 1 - z * z));
    return {s * std::cos(theta), s * std::sin(theta), z};
}

Vec3 randomVector(float a) { return randomUnitVector() * a; }

namespace {
bool isDirectory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
} // namespace

void listFiles(const std::string& directory, const std::string& mask, bool recursive,
               std::vector<std::string>& list) {
    std::string path = directory;
    if (path.empty() || path.back() != '/') path += '/';
    std::vector<std::string> subdirs;
    // A folder that cannot be opened adds nothing and is not reported. Subfolders are walked only
    // after closedir(), so one handle is open at a time.
    if (DIR* dir = opendir(path.c_str())) {
        while (dirent* e = readdir(dir)) {
            std::string name = e->d_name;
            if (name == "." || name == "..") continue;
            // Folders are never matched against the mask, only descended into.
            if (isDirectory(path + name)) {
                subdirs.push_back(name);
            } else if (fnmatch(mask.c_str(), name.c_str(), 0) == 0) {
                list.push_back(path + name);
            }
        }
        closedir(dir);
    }
    if (recursive) {
        for (const auto& s : subdirs) listFiles(path + s, mask, true, list);
    }
}

float hueToChannel(float m1, float m2, float h) {
    // Only the fractional part of the hue counts, so 1.2 acts as 0.2.
    h = h - std::trunc(h);
    if (6 * h < 1) return m1 + (m2 - m1) * 6 * h;
    if (2 * h < 1) return m2;
    if (3 * h < 2) return m1 + (m2 - m1) * (2.0f / 3.0f - h) * 6;
    return m1;
}

Rgba hslToRgba(float h, float s, float l, float a) {
    // m2 is the top of the channel range and m1 the bottom; for example, l = 0.5 and s = 1 give m2
    // = 1 and m1 = 0.
    float m2 = l < 0.5f ? l * (1 + s) : l + s - l * s;
    float m1 = 2 * l - m2;
    return {hueToChannel(m1, m2, h + 1.0f / 3.0f), hueToChannel(m1, m2, h),
            hueToChannel(m1, m2, h - 1.0f / 3.0f), a};
}

double approachValue(double value, double target, double dt, double rate, double epsilon) {
    if (std::fabs(value - target) < epsilon) return target;
    // The step is capped at dt = 1/rate, so it never passes the target. For example, value 0,
    // target 10, rate 2 and dt 0.1 give 2.
    return value + (target - value) * rate * std::min(dt, 1.0 / rate);
}

} // namespace vx
