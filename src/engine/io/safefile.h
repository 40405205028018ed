#pragma once
// Files the player or the system can change behind the game's back, opened without surprises:
// only a regular file is read (a FIFO, a device or a folder is refused at once and never blocks
// the game), its size is bounded, and each failure has a short reason to show the player.
#include <cstdint>
#include <string>

namespace vx {

enum class FileFault { none, missing, notRegular, denied, tooLarge, readError };

struct FileProblem {
    FileFault fault = FileFault::none;
    // "not found", "not a regular file", "permission denied", ... ; empty when there is none.
    std::string reason;
    bool any() const { return fault != FileFault::none; }
};

// Larger files than this are refused unless a reader asks for another limit.
inline constexpr std::uint64_t defaultFileLimit = 64ull << 20;

// Opens path for blocking reads (close-on-exec) once it is known to be a regular file of at
// most maxBytes; -1 with the problem otherwise.
int openRegularFile(const std::string& path, std::uint64_t maxBytes, FileProblem& problem);

// Reads the whole of a regular file of at most maxBytes; false (content empty) with the problem.
bool readRegularFile(const std::string& path, std::string& content, std::uint64_t maxBytes,
                     FileProblem& problem);

// "vortalix3d: <path>: <what>", the path with unprintable bytes escaped.
std::string fileMessage(const std::string& path, const std::string& what);
// Prints fileMessage on standard error, as one line.
void reportFile(const std::string& path, const std::string& what);

// "1 MiB", "64 MiB", "512 bytes": a size limit as the player reads it.
std::string sizeText(std::uint64_t bytes);

// True when the text holds bytes no text file has (NUL and the other control bytes but tab,
// line and page breaks); such a file is binary data or damaged.
bool hasBinaryBytes(const std::string& text);

} // namespace vx
