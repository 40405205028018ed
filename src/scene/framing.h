#pragma once
// Keeping the board in view: the part of the window the board may use, and where to put the
// camera, for the way it looks now, so that a set of points falls inside that part.
#include <vector>

#include <glm/glm.hpp>

namespace vx {

// The part of the window left to the board, in window pixels (x right, y down): a rectangle
// with round holes where overlay items sit.
struct FreeArea {
    float left = 0, top = 0, right = 0, bottom = 0;
    struct Hole {
        glm::vec2 centre{0.0f};
        float radius = 0;
    };
    std::vector<Hole> holes;
    // Whether a pixel lies inside, at least margin pixels from every edge and hole.
    bool contains(glm::vec2 p, float margin = 0) const;
};

// A point to keep in view, with the room it takes around itself in world units.
struct FramedPoint {
    glm::vec3 position{0.0f};
    float radius = 0;
};

// Where the camera goes: the point it looks at and its distance from there.
struct Framing {
    glm::vec3 target{0.0f};
    double distance = 0;
};

// What the camera sees with: its looking direction and up (unit, at right angles), its focal
// length in pixels and the window's size.
struct Lens {
    glm::vec3 forward{0, 0, -1};
    glm::vec3 up{0, 1, 0};
    double focalPixels = 825.4;
    int width = 800, height = 600;
};

// The nearest camera, looking the same way, that shows every point inside the free area: the
// points centred in it, the camera never closer than minDistance to the point it looks at.
// No points: the camera looks at the origin from minDistance.
Framing frameView(const std::vector<FramedPoint>& points, const Lens& lens, const FreeArea& area,
                  double minDistance);

// Where a world point lands in the window of a camera placed as framing says.
glm::vec2 projectThrough(const Framing& framing, const Lens& lens, const glm::vec3& point);

} // namespace vx
