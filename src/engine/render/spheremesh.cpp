#include "engine/render/spheremesh.h"

#include <algorithm>
#include <cmath>

namespace vx {

SphereMeshData buildSphereMesh(int slices, int stacks, bool inward) {
    slices = std::max(3, slices);
    stacks = std::max(2, stacks);
    SphereMeshData m;
    const float pi = static_cast<float>(M_PI);
    for (int j = 0; j <= stacks; ++j) {
        float v = static_cast<float>(j) / stacks;
        float phi = pi / 2 - v * pi;
        for (int i = 0; i <= slices; ++i) {
            float u = static_cast<float>(i) / slices;
            float theta = u * 2 * pi;
            float x = std::cos(phi) * std::cos(theta);
            float y = std::sin(phi);
            float z = -std::cos(phi) * std::sin(theta);
            float s = inward ? -1.0f : 1.0f;
            m.vertices.push_back({{x, y, z}, {s * x, s * y, s * z}, {u, 1 - v}});
        }
    }
    auto at = [slices](int i, int j) { return static_cast<std::uint32_t>(j * (slices + 1) + i); };
    for (int j = 0; j < stacks; ++j) {
        for (int i = 0; i < slices; ++i) {
            std::uint32_t a = at(i, j), b = at(i, j + 1), c = at(i + 1, j + 1), d = at(i + 1, j);
            if (inward) {
                m.indices.insert(m.indices.end(), {a, c, b, a, d, c});
            } else {
                m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
            }
        }
    }
    return m;
}

} // namespace vx
