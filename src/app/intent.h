#pragma once
// What a player's input asks of the game. The input parts (the pointer, the keys and the pad,
// the menu's link) turn window events into intents; the main window applies them in one place,
// so that no part changes another's state.
#include <glm/glm.hpp>

namespace vx {

enum class IntentKind {
    // Nothing to do.
    none,
    // The board: light link `number` (kClearLight: nothing; kKeepLight: leave the light as it
    // is), by the pointer, the keys or the pad, or a hint.
    lightArete,
    // The pointer moved for real: it leads the light again, over the keys' and the hint's.
    pointerLeadsLight,
    // The person to move cuts link `number`.
    cutArete,
    // Play by the keys and the pad: light the next link that way (dx, dy), cut the lit link,
    // take back, ask for a hint.
    moveLight,
    cutLitArete,
    takeBack,
    hint,
    // The camera: turn by (dx, dy) pixels' worth, or at (dx, dy) from the right stick; zoom by
    // `steps` wheel notches or key presses; keep the player's zoom a while longer.
    spin,
    stickSpin,
    wheelZoom,
    keyZoom,
    holdZoom,
    // A press of the pointer on the board fell on link `number` (-1: on none); a report line.
    pressOnLink,
    // Pan the view by (dx, dy) pixels; frame the whole live board again.
    pan,
    frameBoard,
    // The window: a press stops its glide; a drag by its frame starts, moves it to (x, y) on
    // the screen, ends.
    holdWindow,
    startWindowDrag,
    dragWindowTo,
    endWindowDrag,
    // The views and the end of a game.
    showMenu,
    showGame,
    endResult,
    // A press of the pointer anywhere: the window's press sound.
    pointerPressed,
    // The menu view's keys and wheel: its help, language list and about box take them first,
    // Escape leaves the menu, the rest go to the focused control. `number` is the key.
    menuKey,
    menuWheel,
    // Said on the report: a game controller came; an arrow found no link that way.
    padConnected,
    noLinkThatWay,
};

// Where a lit link came from: the pointer leads the light until the keys, the pad or a hint
// take it; then the pointer lights nothing until it really moves. The computer lights the link
// it is about to cut.
enum class LightSource { pointer, keys, hint, computer };

inline constexpr int kClearLight = -1;
inline constexpr int kKeepLight = -2;

struct Intent {
    IntentKind kind = IntentKind::none;
    // A link's or a planet's number.
    int number = -1;
    LightSource source = LightSource::pointer;
    // Pixels: a turn's, a pan's or a stick's amount, or a window position (or, for a zoom, the
    // pointer's place in the window).
    float dx = 0, dy = 0;
    int x = 0, y = 0;
    float steps = 0;

    static Intent light(int number, LightSource source) {
        Intent i{IntentKind::lightArete};
        i.number = number;
        i.source = source;
        return i;
    }
    static Intent cut(int number, LightSource source) {
        Intent i{IntentKind::cutArete};
        i.number = number;
        i.source = source;
        return i;
    }
    static Intent onLink(IntentKind kind, int number) {
        Intent i{kind};
        i.number = number;
        return i;
    }
    static Intent key(IntentKind kind, int key) {
        Intent i{kind};
        i.number = key;
        return i;
    }
    static Intent turn(IntentKind kind, float dx, float dy) {
        Intent i{kind};
        i.dx = dx;
        i.dy = dy;
        return i;
    }
    static Intent zoom(IntentKind kind, float steps) {
        Intent i{kind};
        i.steps = steps;
        return i;
    }
    static Intent windowAt(int left, int top) {
        Intent i{IntentKind::dragWindowTo};
        i.x = left;
        i.y = top;
        return i;
    }
};

// Where the input parts send their intents: the main window, or a test's recorder.
class IntentSink {
  public:
    virtual ~IntentSink() = default;
    virtual void apply(const Intent& intent) = 0;
};

} // namespace vx
