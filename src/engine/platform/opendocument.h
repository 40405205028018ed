#pragma once
// Hands a document to the desktop's opener (xdg-open), which finds the user's viewer for it;
// the game does not wait. The opener tells by its exit status whether a viewer took the
// document, so the game can show the document itself when none did.
#include <string>

#include <sys/types.h>

namespace vx {

class DocumentOpener {
  public:
    enum class Outcome { running, opened, failed };

    // Starts the opener on path (made absolute); false when it could not be started at all.
    // What the opener and the viewer print goes nowhere: the game says what it needs to.
    bool start(const std::string& path);
    // Whether the opener is still at work, handed the document to a viewer (it ended with
    // status 0), or found none (any other end). Never blocks.
    Outcome poll();

  private:
    pid_t pid_ = -1;
    Outcome outcome_ = Outcome::failed;
};

} // namespace vx
