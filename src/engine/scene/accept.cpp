// The double-dispatch entry of every node kind.
#include "engine/scene/hudsprite.h"
#include "engine/scene/hudtext.h"
#include "engine/scene/lines.h"
#include "engine/scene/nodevisitor.h"
#include "engine/scene/omnilight.h"
#include "engine/scene/sphere.h"
#include "engine/scene/sprite.h"

namespace vx {

// Each override passes the visitor the node as its concrete type, so NodeVisitor's overloads pick
// the matching visit; a kind without its own override falls back to Node::accept and is visited as
// a plain Node.
void OmniLight::accept(NodeVisitor& v) {
    v.visit(*this);
}
void Sphere::accept(NodeVisitor& v) {
    v.visit(*this);
}
void Sprite::accept(NodeVisitor& v) {
    v.visit(*this);
}
void HudSprite::accept(NodeVisitor& v) {
    v.visit(*this);
}
void HudText::accept(NodeVisitor& v) {
    v.visit(*this);
}
void Lines::accept(NodeVisitor& v) {
    v.visit(*this);
}

} // namespace vx
