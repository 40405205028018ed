/*
 * Carries each setting between the settings code and the main window's fields, timers and frame.
 * Most calls read or write a single field. The volume and music calls also reach the sound device
 * when one is open, and language selection hands this object back so that the chosen language's
 * captions and title come in through setCaption and setWindowTitle.
 */
#include "app/formsettings.h"

#include "app/mainform.h"
#include "menu/languages.h"

namespace vx {

int FormSettings::iaTimerInterval() const {
    return form_.IAtimer.interval();
}
void FormSettings::setIaTimerInterval(int ms) {
    // The form's current time goes with the new interval, for the timer to count from.
    form_.IAtimer.setInterval(ms, form_.now());
}
std::string FormSettings::planetCountText() const {
    return form_.planetCount;
}
void FormSettings::setPlanetCount(int count) {
    // The form keeps the count as text, so 12 is stored as "12".
    form_.planetCount = std::to_string(count);
}
bool FormSettings::debugMode() const {
    return form_.debugMode;
}
void FormSettings::setDebugMode(bool on) {
    form_.debugMode = on;
}
bool FormSettings::player1Human() const {
    return form_.glp1human;
}
void FormSettings::setPlayer1Human(bool human) {
    form_.glp1human = human;
}
bool FormSettings::player2Human() const {
    return form_.glp2human;
}
void FormSettings::setPlayer2Human(bool human) {
    form_.glp2human = human;
}

void FormSettings::selectLanguage(const std::string& name) {
    // This object is also the CaptionSink, so the chosen language writes its captions back through
    // setCaption and setWindowTitle.
    vx::selectLanguage(name, *this);
}
std::string FormSettings::currentLanguage() const {
    return vx::currentLanguage();
}

int FormSettings::windowWidth() const {
    return form_.frame().bounds().width;
}
int FormSettings::windowHeight() const {
    return form_.frame().bounds().height;
}
int FormSettings::windowLeft() const {
    return form_.frame().bounds().left;
}
int FormSettings::windowTop() const {
    return form_.frame().bounds().top;
}

void FormSettings::setWindowSize(int width, int height) {
    // Read, change and write back, so that resizing keeps the window's position, and moving it
    // below keeps its size.
    Bounds b = form_.frame().bounds();
    b.width = width;
    b.height = height;
    form_.frame().setBounds(b);
}

void FormSettings::setWindowPosition(int left, int top) {
    Bounds b = form_.frame().bounds();
    b.left = left;
    b.top = top;
    form_.frame().setBounds(b);
}

void FormSettings::setTargetSize(int width, int height) {
    // Only stored here; nothing in this file resizes anything.
    form_.targetWidth = width;
    form_.targetHeight = height;
}

int FormSettings::screenWidth() const {
    return form_.frame().screenWidth();
}
int FormSettings::screenHeight() const {
    return form_.frame().screenHeight();
}
bool FormSettings::vsync() const {
    return form_.vsync;
}
void FormSettings::setVsync(bool on) {
    form_.vsync = on;
}
bool FormSettings::stayOnTop() const {
    return form_.frame().stayOnTop();
}
void FormSettings::setStayOnTop(bool on) {
    form_.frame().setStayOnTop(on);
}
void FormSettings::setAntiAliasing(int mode) {
    form_.antiAliasing = mode;
}

bool FormSettings::antiAliasingBoxTicked(AntiAliasingBox box) const {
    // Several modes share one box: 2 and 3 tick twoSamples, 4 and 5 tick fourSamples, and 0, or
    // any value above 5, ticks defaultMode.
    switch (form_.antiAliasing) {
    case 1:
        return box == AntiAliasingBox::none;
    case 2:
    case 3:
        return box == AntiAliasingBox::twoSamples;
    case 4:
    case 5:
        return box == AntiAliasingBox::fourSamples;
    default:
        return box == AntiAliasingBox::defaultMode;
    }
}

double FormSettings::masterVolume() const {
    // With a device open, its own volume is the truth; without one, the last stored value is.
    return form_.audio ? form_.audio->manager().masterVolume() : form_.masterVolume;
}

void FormSettings::setMasterVolume(double volume) {
    // Stored even with no device open, so that masterVolume still returns it.
    form_.masterVolume = volume;
    if (form_.audio)
        form_.audio->manager().setMasterVolume(static_cast<float>(volume));
}

bool FormSettings::effectsTicked() const {
    return form_.effectsTicked;
}
void FormSettings::setEffectsTicked(bool ticked) {
    form_.effectsTicked = ticked;
}
bool FormSettings::musicTicked() const {
    return form_.musicTicked;
}

void FormSettings::setMusicTicked(bool ticked) {
    form_.musicTicked = ticked;
    // With a device open, the music is muted or heard at once; the tick is stored either way.
    if (form_.audio)
        form_.audio->musics().setMusicAudible(ticked);
}

void FormSettings::setCaption(const std::string& controlName, const std::string& text) {
    // One caption per control name; a later language's text replaces an earlier one.
    form_.captions[controlName] = text;
}

void FormSettings::setWindowTitle(const std::string& text) {
    form_.frame().setTitle(text);
}

} // namespace vx
