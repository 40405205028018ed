/*
 * Glides the camera's look-at node toward goal each frame through approachPoint.
 */
#include "scene/cameratarget.h"

#include "scene/motion.h"

namespace vx {

void CameraTarget::doProgress(double dt, double) {
    approachPoint(*this, goal, dt, 0.3, 0.00001);
}

} // namespace vx
