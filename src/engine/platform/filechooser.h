#pragma once
// The desktop's own file-open dialog (zenity or kdialog), started directly, without a shell.
#include <string>

namespace vx {

enum class FileChoice { chosen, cancelled, unavailable };

// Shows the dialog on directory with preselected chosen and waits for it. chosen gets the path
// of an existing file; unavailable when neither chooser is installed.
FileChoice chooseExistingFile(const std::string& title, const std::string& directory,
                              const std::string& preselected, std::string& chosen);

// The full path of an executable found on PATH; empty when none.
std::string findOnPath(const std::string& program);

} // namespace vx
