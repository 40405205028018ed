// The scene tree: step order, ownership moves and transforms.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/node.h"

namespace vx {
namespace {

// A node that writes its name into a shared log when it steps.
class LoggingNode : public Node {
  public:
    // Only a reference to the log is kept, so the log must outlive the node.
    LoggingNode(std::string n, std::vector<std::string>& log) : Node(std::move(n)), log_(log) {}
    void doProgress(double, double) override { log_.push_back(name); }

  private:
    std::vector<std::string>& log_;
};

// The order traced: root steps c, b and a in that order. Each of those steps its own children last
// to first before itself, so c1 comes before c, and a2 then a1 come before a. root itself comes
// last.
TEST(NodeTraversal, ChildrenStepFromLastToFirstThenTheNode) {
    std::vector<std::string> log;
    LoggingNode root("root", log);
    auto& a = root.add<LoggingNode>("a", log);
    a.add<LoggingNode>("a1", log);
    a.add<LoggingNode>("a2", log);
    root.add<LoggingNode>("b", log);
    auto& c = root.add<LoggingNode>("c", log);
    c.add<LoggingNode>("c1", log);
    root.progress(0.1, 1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"c1", "c", "b", "a2", "a1", "a", "root"}));
}

// A node with stepping off is skipped whole: its children and its onProgress handler are passed
// over too. Turned back on, the next step reaches all three again.
TEST(NodeTraversal, ANodeThatDoesNotStepHoldsItsSubtreeStill) {
    std::vector<std::string> log;
    LoggingNode root("root", log);
    auto& a = root.add<LoggingNode>("a", log);
    a.add<LoggingNode>("a1", log);
    int handled = 0;
    a.onProgress = [&handled](double, double) { ++handled; };
    root.add<LoggingNode>("b", log);
    a.stepping = false;
    root.progress(0.1, 1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "root"}));
    EXPECT_EQ(handled, 0);
    log.clear();
    a.stepping = true;
    root.progress(0.1, 1.1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a1", "a", "root"}));
    EXPECT_EQ(handled, 1);
}

// moveFirst turns light, sky, board, camera into board, light, sky, camera. The last-to-first walk
// then steps board last.
TEST(NodeTraversal, MoveFirstMakesAChildStepLast) {
    std::vector<std::string> log;
    Node root("root");
    root.add<LoggingNode>("light", log);
    root.add<LoggingNode>("sky", log);
    auto& board = root.add<LoggingNode>("board", log);
    root.add<LoggingNode>("camera", log);
    root.moveFirst(board);
    EXPECT_EQ(root.indexOf(board), 0);
    EXPECT_EQ(root.child(1).name, "light");
    EXPECT_EQ(root.child(3).name, "camera");
    root.progress(0.1, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"camera", "sky", "light", "board"}));
}

// killer removes victim, which sits before it and has not stepped yet. The walk goes on without
// stepping the removed node, and two children remain.
TEST(NodeTraversal, AStepMayRemoveItsSiblings) {
    std::vector<std::string> log;
    Node root("root");
    auto& victim = root.add<LoggingNode>("victim", log);
    auto& killer = root.add<LoggingNode>("killer", log);
    killer.onProgress = [&](double, double) { root.removeChild(victim); };
    root.add<LoggingNode>("last", log);
    root.progress(0.1, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"last", "killer"}));
    EXPECT_EQ(root.childCount(), 2u);
}

// The node's own doProgress runs first, then onProgress. Both receive the same dt and time.
TEST(NodeTraversal, HandlerRunsAfterTheOwnStepWithTheFrameTimes) {
    std::vector<std::string> log;
    LoggingNode node("n", log);
    double seenDt = 0, seenTime = 0;
    node.onProgress = [&](double dt, double t) {
        log.push_back("handler");
        seenDt = dt;
        seenTime = t;
    };
    node.progress(0.25, 7.5);
    EXPECT_EQ(log, (std::vector<std::string>{"n", "handler"}));
    EXPECT_DOUBLE_EQ(seenDt, 0.25);
    EXPECT_DOUBLE_EQ(seenTime, 7.5);
}

// The child's local (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then
// shifted by (10, 0, 0). setAbsolutePosition undoes this: (10, -4, 0) minus the shift is (0, -4,
// 0), which unturns to (-4, 0, 0) and unscales to (-2, 0, 0).
TEST(NodeTransform, AbsolutePositionGoesThroughParentScaleAndTurn) {
    Node root("root");
    auto& group = root.add<Node>("group");
    group.position = {10, 0, 0};
    group.scale = glm::vec3(2.0f);
    group.rotation = {0, 0, 90};
    auto& child = group.add<Node>("child");
    child.position = {1, 0, 0};
    glm::vec3 p = child.absolutePosition();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    child.setAbsolutePosition({10, -4, 0});
    EXPECT_NEAR(child.position.x, -2, 1e-5);
    EXPECT_NEAR(child.position.y, 0, 1e-5);
}

// find goes depth first in child order, so the target under a is found before root's own later
// child b. removeChild hands back the detached node with no parent. It returns an empty result for
// a node that is not a child.
TEST(NodeTree, RemovedChildIsHandedBackAndFindLooksDepthFirst) {
    Node root("root");
    auto& a = root.add<Node>("a");
    a.add<Node>("target");
    auto& b = root.add<Node>("target");
    EXPECT_EQ(root.find("target")->parent(), &a);
    auto taken = root.removeChild(b);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->parent(), nullptr);
    EXPECT_EQ(root.childCount(), 1u);
    Node stranger("x");
    EXPECT_FALSE(root.removeChild(stranger));
}

} // namespace
} // namespace vx
