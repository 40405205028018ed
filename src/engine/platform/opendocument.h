#pragma once
// Hands a document to the desktop, which opens it in the user's viewer; the game does not wait.
#include <string>

namespace vx {

// False when the desktop could not take it.
bool openDocument(const std::string& path);

} // namespace vx
