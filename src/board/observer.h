#pragma once
// How the board's effects reach the scene. The rules call these in the order the effects
// happen; with no observer attached the board plays silently and invisibly.

namespace vx {

class Tsommet;
class TArete;

class BoardObserver {
public:
    virtual ~BoardObserver() = default;
    // A planet was created (its position is set right after, by generation).
    virtual void sommetCreated(Tsommet&) {}
    // An edge was created between two existing planets.
    virtual void areteCreated(TArete&) {}
    // An edge became the selected edge: the selection sample.
    virtual void selectionSample() {}
    // The selected edge is about to be cut: the removal sample at its first planet.
    virtual void removalSample(TArete&) {}
    // A cut edge hides its line at once.
    virtual void lineHidden(TArete&) {}
    // A planet lost its last edge: capture fire and explosion sample.
    virtual void ignite(Tsommet&) {}
    // The capturing player has been credited: the planet turns to metal and its shell bursts.
    virtual void captureBurst(Tsommet&) {}
    // A cut was taken back: the edge is live again and shows its line and asteroids.
    virtual void areteRestored(TArete&) {}
    // A take-back gave a captured planet an edge again: it is a live planet once more.
    virtual void planetRestored(Tsommet&) {}
};

} // namespace vx
