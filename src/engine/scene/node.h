#pragma once
// The scene node: a named, transformable object with ordered children it owns and a
// per-frame step. Every kind of thing in a scene derives from it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace vx {

class NodeVisitor;

// Something a node carries along and steps before its own step (sound emitters, effects).
class NodeAttachment {
  public:
    virtual ~NodeAttachment() = default;
    virtual void progress(double dt, double time) = 0;
};

class Node {
  public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    glm::vec3 position{0.0f};
    // Euler angles in degrees, applied about x, then y, then z.
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    // An invisible node hides its whole subtree from drawing; it still steps.
    bool visible = true;
    // A node that does not step holds its whole subtree still: no child, attachment, own step
    // or handler runs until it steps again.
    bool stepping = true;
    // A handler run after the node's own step, as an event of the object.
    std::function<void(double dt, double time)> onProgress;

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Node& child(std::size_t i) const { return *children_.at(i); }
    int indexOf(const Node& child) const;

    // Appends a child; the node owns it from now on.
    Node& addChild(std::unique_ptr<Node> child);
    template <class T, class... Args> T& add(Args&&... args) {
        auto node = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *node;
        addChild(std::move(node));
        return ref;
    }
    // Takes a child out of the tree and hands it back (null when it is not a child). A step
    // may remove siblings, but never a node whose step is running.
    std::unique_ptr<Node> removeChild(Node& child);
    void clearChildren();
    // Puts a child at the first place; it is then stepped last.
    void moveFirst(Node& child);
    // The first node of this subtree with that name, depth first; null when none.
    Node* find(const std::string& name);

    void attach(std::unique_ptr<NodeAttachment> attachment);

    glm::mat4 localMatrix() const;
    glm::mat4 absoluteMatrix() const;
    glm::vec3 absolutePosition() const;
    // Places the node so that its absolute position is p.
    void setAbsolutePosition(const glm::vec3& p);

    // The frame step of the subtree: children from the last to the first, then the node's
    // attachments, then its own step and its handler.
    void progress(double dt, double time);
    virtual void doProgress(double dt, double time);

    // Double dispatch for the renderer and other passes over the tree.
    virtual void accept(NodeVisitor& visitor);

  private:
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<NodeAttachment>> attachments_;
    // While the children are being stepped: the index of the next one, kept right by removals.
    std::size_t* stepCursor_ = nullptr;
};

} // namespace vx
