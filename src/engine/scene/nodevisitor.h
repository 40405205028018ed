#pragma once
// A pass over the scene tree that tells node kinds apart. A new node kind adds one overload
// here, which by default treats it as a plain node.

namespace vx {

class Node;
class Camera;
class OmniLight;
class Sphere;
class Sprite;
class HudSprite;
class HudText;
class Lines;

class NodeVisitor {
  public:
    virtual ~NodeVisitor() = default;
    virtual void visit(Node&) {}
    virtual void visit(Camera& n);
    virtual void visit(OmniLight& n);
    virtual void visit(Sphere& n);
    virtual void visit(Sprite& n);
    virtual void visit(HudSprite& n);
    virtual void visit(HudText& n);
    virtual void visit(Lines& n);
};

} // namespace vx
