/*
 * Gives each specific node kind's visit a default that forwards to the plain-node overload, so a
 * visitor overrides only the kinds it needs and every other kind reaches visit(Node&).
 */
#include "engine/scene/nodevisitor.h"

#include "engine/scene/camera.h"
#include "engine/scene/hudsprite.h"
#include "engine/scene/hudtext.h"
#include "engine/scene/lines.h"
#include "engine/scene/omnilight.h"
#include "engine/scene/sphere.h"
#include "engine/scene/sprite.h"

namespace vx {

// The static_cast picks the Node overload at compile time; calling visit(n) unchanged would select
// this same overload again and never end.
void NodeVisitor::visit(Camera& n) {
    visit(static_cast<Node&>(n));
}
void NodeVisitor::visit(OmniLight& n) {
    visit(static_cast<Node&>(n));
}
void NodeVisitor::visit(Sphere& n) {
    visit(static_cast<Node&>(n));
}
void NodeVisitor::visit(Sprite& n) {
    visit(static_cast<Node&>(n));
}
void NodeVisitor::visit(HudSprite& n) {
    visit(static_cast<Node&>(n));
}
void NodeVisitor::visit(HudText& n) {
    visit(static_cast<Node&>(n));
}
void NodeVisitor::visit(Lines& n) {
    visit(static_cast<Node&>(n));
}

} // namespace vx
