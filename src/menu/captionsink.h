#pragma once
// What a language needs of the window it captions: the main window implements it.
#include <string>

namespace vx {

class CaptionSink {
  public:
    virtual ~CaptionSink() = default;
    // Sets the caption of the menu control of that name (e.g. "newGameButton").
    virtual void setCaption(const std::string& controlName, const std::string& text) = 0;
    // The title the desktop's task list shows; the window has no title bar of its own.
    virtual void setWindowTitle(const std::string& text) = 0;
};

} // namespace vx
