/*
 * Builds the vertex and index data of a unit UV sphere and splits its index list into latitude
 * zones. buildSphereMesh lays out (slices+1)×(stacks+1) vertices row by row from the north pole,
 * doubling the seam column so u runs from 0 to 1. It then emits two triangles per cell.
 * sphereZones counts the rows from each pole that fall into caps and rings, and turns those counts
 * into index ranges. Both functions clamp the shape the same way, so the ranges fit a mesh built
 * with the same arguments.
 */
#include "engine/render/spheremesh.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {
// A shape of fewer than three slices or two stacks is raised to that minimum. For example, slices
// 1 and stacks 0 become 3 and 2.
void clampShape(int& slices, int& stacks) {
    slices = std::max(3, slices);
    stacks = std::max(2, stacks);
}
} // namespace

SphereMeshData buildSphereMesh(int slices, int stacks, bool inward) {
    clampShape(slices, stacks);
    SphereMeshData m;
    const float pi = static_cast<float>(M_PI);
    for (int j = 0; j <= stacks; ++j) {
        float v = static_cast<float>(j) / stacks;
        // phi is the latitude: +90° at j = 0, falling to -90° at j = stacks.
        float phi = pi / 2 - v * pi;
        for (int i = 0; i <= slices; ++i) {
            float u = static_cast<float>(i) / slices;
            float theta = u * 2 * pi;
            float x = std::cos(phi) * std::cos(theta);
            float y = std::sin(phi);
            float z = -std::cos(phi) * std::sin(theta);
            float s = inward ? -1.0f : 1.0f;
            // inward negates only the normal, not the position. v is flipped so that the north row
            // gets texture v = 1.
            m.vertices.push_back({{x, y, z}, {s * x, s * y, s * z}, {u, 1 - v}});
        }
    }
    auto at = [slices](int i, int j) { return static_cast<std::uint32_t>(j * (slices + 1) + i); };
    for (int j = 0; j < stacks; ++j) {
        for (int i = 0; i < slices; ++i) {
            // a and d lie on row j, b and c on the row below. inward reverses the winding of both
            // triangles.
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

SphereZones sphereZones(int slices, int stacks) {
    clampShape(slices, stacks);
    // Rows by the latitude of their edge nearer the equator: caps from 56°, rings from 40°.
    const double capFrom = 56.0, ringFrom = 40.0;
    auto innerLatitude = [stacks](int row) { return 90.0 - 180.0 * (row + 1) / stacks; };
    int capRows = 0, ringRows = 0;
    // Only the northern half is counted; the south mirrors it. With stacks 16 the inner latitudes
    // are 78.75, 67.5, 56.25, 45 and 33.75, giving 3 cap rows and 1 ring row.
    for (int row = 0; row < stacks / 2; ++row) {
        double lat = innerLatitude(row);
        if (lat >= capFrom) ++capRows;
        else if (lat >= ringFrom) ++ringRows;
    }
    const auto rowIndices = static_cast<std::uint32_t>(slices) * 6;
    auto rows = [rowIndices](int first, int count) {
        return IndexRange{static_cast<std::uint32_t>(first) * rowIndices,
                          static_cast<std::uint32_t>(count) * rowIndices};
    };
    SphereZones z;
    z.caps[0] = rows(0, capRows);
    // The southern ranges start at the mirrored rows. With stacks 16 and 3 cap rows, the southern
    // cap is rows 13 to 15.
    z.caps[1] = rows(stacks - capRows, capRows);
    z.rings[0] = rows(capRows, ringRows);
    z.rings[1] = rows(stacks - capRows - ringRows, ringRows);
    z.band = rows(capRows + ringRows, stacks - 2 * (capRows + ringRows));
    const double toRadians = M_PI / 180.0;
    // With no cap or ring rows, the row passed is -1, innerLatitude gives 90° and the limit is 1.
    // For stacks 16 the limits are sin 45° ≈ 0.707 and sin 56.25° ≈ 0.831.
    z.fadeFrom = static_cast<float>(std::sin(innerLatitude(capRows + ringRows - 1) * toRadians));
    z.fadeTo = static_cast<float>(std::sin(innerLatitude(capRows - 1) * toRadians));
    return z;
}

} // namespace vx
