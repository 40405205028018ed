/*
 * A parent owns its children through unique_ptr, and each child keeps a raw back pointer that
 * addChild sets and removeChild clears. Absolute matrices walk up the parent chain on every call.
 * progress steps the children from last to first through a cursor that removeChild adjusts, so a
 * child's step can remove siblings without skipping or repeating any.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/nodevisitor.h"

namespace vx {

Node::Node(std::string name_) : name(std::move(name_)) {}

Node::~Node() = default;

int Node::indexOf(const Node& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child)
            return static_cast<int>(i);
    return -1;
}

Node& Node::addChild(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

std::unique_ptr<Node> Node::removeChild(Node& child) {
    int i = indexOf(child);
    if (i < 0)
        return nullptr;
    // Removing a child below the running one shifts it down: when the child at 3 runs and child 1
    // is removed, the cursor becomes 2, and the next step takes index 1, which was originally 2.
    if (stepCursor_ && static_cast<std::size_t>(i) < *stepCursor_)
        --*stepCursor_;
    std::unique_ptr<Node> out = std::move(children_[static_cast<std::size_t>(i)]);
    children_.erase(children_.begin() + i);
    out->parent_ = nullptr;
    return out;
}

void Node::clearChildren() {
    children_.clear();
}

void Node::moveFirst(Node& child) {
    int i = indexOf(child);
    if (i <= 0)
        return;
    // Moves the child at i to index 0 and shifts the ones before it up by one.
    std::rotate(children_.begin(), children_.begin() + i, children_.begin() + i + 1);
}

Node* Node::find(const std::string& wanted) {
    if (name == wanted)
        return this;
    for (auto& c : children_)
        if (Node* hit = c->find(wanted))
            return hit;
    return nullptr;
}

void Node::attach(std::unique_ptr<NodeAttachment> attachment) {
    attachments_.push_back(std::move(attachment));
}

glm::mat4 Node::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    // The result is T·Rz·Ry·Rx·S, so a vertex is scaled, then turned about x, y and z in that
    // order.
    if (rotation.z != 0)
        m = glm::rotate(m, glm::radians(rotation.z), {0, 0, 1});
    if (rotation.y != 0)
        m = glm::rotate(m, glm::radians(rotation.y), {0, 1, 0});
    if (rotation.x != 0)
        m = glm::rotate(m, glm::radians(rotation.x), {1, 0, 0});
    return glm::scale(m, scale);
}

glm::mat4 Node::absoluteMatrix() const {
    return parent_ ? parent_->absoluteMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Node::absolutePosition() const {
    if (!parent_)
        return position;
    // Position lies in the parent's space, so the node's own rotation and scale do not move its
    // origin.
    return glm::vec3(parent_->absoluteMatrix() * glm::vec4(position, 1.0f));
}

void Node::setAbsolutePosition(const glm::vec3& p) {
    position =
        parent_ ? glm::vec3(glm::inverse(parent_->absoluteMatrix()) * glm::vec4(p, 1.0f)) : p;
}

void Node::progress(double dt, double time) {
    if (!stepping)
        return;
    // Children added during the steps wait for the next frame; removed ones are skipped.
    std::size_t* outer = stepCursor_;
    std::size_t i = children_.size();
    stepCursor_ = &i;
    while (i > 0) {
        --i;
        // Skips indices that no longer exist, as after clearChildren during a step, which does not
        // move the cursor.
        if (i < children_.size())
            children_[i]->progress(dt, time);
    }
    stepCursor_ = outer;
    for (auto& a : attachments_)
        a->progress(dt, time);
    doProgress(dt, time);
    if (onProgress)
        onProgress(dt, time);
}

void Node::doProgress(double, double) {}

void Node::accept(NodeVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace vx
