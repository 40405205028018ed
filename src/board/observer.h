#pragma once
// What happens on the board, told in the order it happens. The board says what happened; the
// scene and the sound decide what a player sees and hears of it. With no observer attached the
// board plays silently and invisibly.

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
    // An edge became the lit edge, the one a cut would take.
    virtual void areteLit(TArete&) {}
    // An edge is cut, before its planets lose it.
    virtual void areteCut(TArete&) {}
    // A planet lost its last edge: it is captured by the cutter.
    virtual void sommetCaptured(Tsommet&) {}
    // The capturing player has been credited with the planet.
    virtual void captureCredited(Tsommet&) {}
    // A cut was taken back: the edge is live again.
    virtual void areteRestored(TArete&) {}
    // A take-back gave a captured planet an edge again: it is a live planet once more.
    virtual void sommetRestored(Tsommet&) {}
};

} // namespace vx
