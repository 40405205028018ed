/*
 * Splits text into lines at CR, LF or CR LF, and reads files through readRegularFile, so text
 * files get its regular-file check and size limit. readTextLines reads the file, then splits it.
 */
#include "engine/io/textfile.h"

namespace vx {

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        // Example: "a\r\nb\rc" yields "a", "b" and "c"; an empty line between two breaks, as in
        // "a\n\nb", is kept as an empty string.
        lines.emplace_back(text.substr(start, i - start));
        // A CR directly followed by LF is one break, not two.
        i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // Text after the last break becomes the final line. When the text ends in a break, start
    // equals its size and nothing more is added.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

bool readTextFile(const std::string& path, std::string& text, std::uint64_t maxBytes,
                  FileProblem& problem) {
    return readRegularFile(path, text, maxBytes, problem);
}

bool readTextFile(const std::string& path, std::string& text) {
    // The problem is dropped here, so callers of this overload learn only whether the read
    // succeeded.
    FileProblem problem;
    return readRegularFile(path, text, defaultFileLimit, problem);
}

bool readTextLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::string text;
    if (!readTextFile(path, text))
        return false;
    lines = splitLines(text);
    return true;
}

} // namespace vx
