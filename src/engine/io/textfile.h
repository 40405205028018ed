#pragma once
// Plain text files read as lines, whatever the line ends of the system that wrote them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/safefile.h"

namespace vx {

// Splits text at CR, LF or CR LF; lines are kept as they are (not trimmed). A break at the very
// end does not start another line, so "a\nb\n" gives two lines and "" gives none.
std::vector<std::string> splitLines(std::string_view text);

// Reads the whole file into text; false (text left empty) when it cannot be read. Only a regular
// file of at most maxBytes is read (see safefile.h); problem says what was wrong.
bool readTextFile(const std::string& path, std::string& text);
bool readTextFile(const std::string& path, std::string& text, std::uint64_t maxBytes,
                  FileProblem& problem);

// Reads the file's lines as splitLines does; false (lines left empty) when it cannot be read.
bool readTextLines(const std::string& path, std::vector<std::string>& lines);

} // namespace vx
