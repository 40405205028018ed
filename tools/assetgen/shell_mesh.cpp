/*
 * Writes a unit UV sphere of 24 slices by 12 stacks as a Wavefront OBJ. Every face gets its own
 * vertex, texture-coordinate and normal lines, so no two faces share a vertex. corner gives the
 * position and texture coordinates of one grid point. writeShellMesh walks the grid, emits each
 * face's corners, then writes a face line using running indices.
 */
#include "shell_mesh.h"

#include <cmath>
#include <cstdio>

namespace vx::assetgen {

namespace {

constexpr int kSlices = 24, kStacks = 12;
constexpr double kPi = 3.14159265358979;

struct Corner {
    double x, y, z, u, v;
};

Corner corner(int slice, int stack) {
    // Slice 24 lands on slice 0's position but keeps u = 1, so the last column of faces maps to
    // the texture's right edge. v is 1 at the north pole, stack 0.
    double lon = 2 * kPi * slice / kSlices, lat = kPi / 2 - kPi * stack / kStacks;
    return {std::cos(lat) * std::cos(lon), std::sin(lat), -std::cos(lat) * std::sin(lon),
            double(slice) / kSlices, 1.0 - double(stack) / kStacks};
}

} // namespace

bool writeShellMesh(const std::string& dir) {
    FILE* f = std::fopen((dir + "/meshes/planet.obj").c_str(), "w");
    if (!f)
        return false;
    std::fputs("# Vortalix 3D: shell of a captured planet, unit radius, one piece per face\n"
               "o shell\n",
               f);
    int next = 1; // OBJ indices start at 1
    for (int stack = 0; stack < kStacks; ++stack)
        for (int slice = 0; slice < kSlices; ++slice) {
            // counter-clockwise seen from outside; the cap rows are triangles
            Corner c[4] = {corner(slice, stack), corner(slice, stack + 1),
                           corner(slice + 1, stack + 1), corner(slice + 1, stack)};
            int order[4] = {0, 1, 2, 3};
            int n = 4;
            // On the top row, corners 0 and 3 are both the north pole, so corner 3 is dropped. On
            // the bottom row, corners 1 and 2 are both the south pole, so corner 2 is dropped.
            // That gives 24 × 2 × 3 + 24 × 10 × 4 = 1104 vertices in 288 faces.
            if (stack == 0) {
                order[0] = 0, order[1] = 1, order[2] = 2, n = 3;
            } else if (stack == kStacks - 1) {
                order[0] = 0, order[1] = 1, order[2] = 3, n = 3;
            }
            for (int i = 0; i < n; ++i) {
                const Corner& k = c[order[i]];
                // On a unit sphere the position is also the outward normal, so it is written
                // twice.
                std::fprintf(f, "v %.6f %.6f %.6f\nvt %.6f %.6f\nvn %.6f %.6f %.6f\n", k.x, k.y,
                             k.z, k.u, k.v, k.x, k.y, k.z);
            }
            std::fputs("f", f);
            // next advances once per corner written, so each face refers only to the n vertex
            // lines just emitted.
            for (int i = 0; i < n; ++i, ++next)
                std::fprintf(f, " %d/%d/%d", next, next, next);
            std::fputs("\n", f);
        }
    return std::fclose(f) == 0;
}

} // namespace vx::assetgen
