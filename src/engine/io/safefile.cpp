/*
 * Opens and reads a file only after fstat shows it is a regular file within a byte limit, and
 * turns each errno into a FileFault with a short reason kept in a FileProblem. openRegularFile
 * opens without blocking, checks the type and size on that same descriptor, then restores blocking
 * reads. readRegularFile builds on it and checks the limit again as bytes arrive. faultOf and
 * reasonOf share one errno mapping so that a fault and its text always agree, and fail writes both
 * at once.
 */
#include "engine/io/safefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/quote.h"

namespace vx {

namespace {

// ENOENT and ENOTDIR both mean some part of the path is not there; any errno not listed counts as
// a read error.
FileFault faultOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileFault::missing;
    case EACCES:
    case EPERM:
        return FileFault::denied;
    default:
        return FileFault::readError;
    }
}

std::string reasonOf(int error) {
    switch (faultOf(error)) {
    case FileFault::missing:
        return "not found";
    case FileFault::denied:
        return "permission denied";
    default:
        // Only unclassified errors carry the system's own description of the error, in parentheses
        // after the short reason.
        return std::string("cannot be read (") + std::strerror(error) + ")";
    }
}

void fail(FileProblem& problem, FileFault fault, std::string reason) {
    problem.fault = fault;
    problem.reason = std::move(reason);
}

} // namespace

// Only whole mebibytes are printed as MiB: 64 << 20 gives "64 MiB", while 1572864 (1.5 MiB) is not
// a multiple of 1 << 20 and prints "1572864 bytes". Anything below 1 MiB, zero included, prints in
// bytes.
std::string sizeText(std::uint64_t bytes) {
    if (bytes >= (1ull << 20) && bytes % (1ull << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

int openRegularFile(const std::string& path, std::uint64_t maxBytes, FileProblem& problem) {
    // The problem is reset first, so a caller reusing one FileProblem sees no fault left over from
    // an earlier call when this one succeeds.
    problem = FileProblem{};
    // O_NONBLOCK: opening a FIFO with no writer must not wait; the type is checked just below.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved at once because close and the calls that follow may change it.
        int error = errno;
        fail(problem, faultOf(error), reasonOf(error));
        return -1;
    }
    // fstat runs on the open descriptor, not on the path, so the type and size checks apply to the
    // very file that will be read.
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        int error = errno;
        ::close(fd);
        fail(problem, FileFault::readError, reasonOf(error));
        return -1;
    }
    // A FIFO, socket, device or folder is refused here; a folder gets its own wording.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        fail(problem, FileFault::notRegular,
             S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file");
        return -1;
    }
    // st_size is compared as unsigned, and a file of exactly maxBytes passes.
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        fail(problem, FileFault::tooLarge, "larger than " + sizeText(maxBytes));
        return -1;
    }
    // Reads from here on may wait for the disk as usual.
    int flags = ::fcntl(fd, F_GETFL);
    // If F_GETFL fails, the flags are left as they are.
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

bool readRegularFile(const std::string& path, std::string& content, std::uint64_t maxBytes,
                     FileProblem& problem) {
    // Cleared first, so a failed open leaves no earlier text behind.
    content.clear();
    int fd = openRegularFile(path, maxBytes, problem);
    if (fd < 0)
        return false;
    // Reads in blocks of 64 KiB on the stack and gathers the file by appending each block.
    char block[65536];
    for (;;) {
        ssize_t n = ::read(fd, block, sizeof block);
        // A read interrupted by a signal is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            int error = errno;
            ::close(fd);
            content.clear();
            fail(problem, FileFault::readError, reasonOf(error));
            return false;
        }
        // Zero bytes means end of file; a file that has shrunk since fstat just ends early.
        if (n == 0)
            break;
        content.append(block, static_cast<std::size_t>(n));
        // A file growing while it is read is held to the same limit.
        if (content.size() > maxBytes) {
            ::close(fd);
            content.clear();
            fail(problem, FileFault::tooLarge, "larger than " + sizeText(maxBytes));
            return false;
        }
    }
    ::close(fd);
    return true;
}

std::string fileMessage(const std::string& path, const std::string& what) {
    return "vortalix3d: " + printablePath(path) + ": " + what;
}

void reportFile(const std::string& path, const std::string& what) {
    std::fprintf(stderr, "%s\n", fileMessage(path, what).c_str());
}

// Tab, LF, CR, form feed and vertical tab are the only control bytes let through, and DEL (0x7f)
// also counts as binary. Bytes 0x80 and above pass, so UTF-8 text is not flagged.
bool hasBinaryBytes(const std::string& text) {
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') ||
            u == 0x7f)
            return true;
    }
    return false;
}

} // namespace vx
