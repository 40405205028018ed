#include "engine/io/inifile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/quote.h"

#include "engine/io/numbertext.h"
#include "engine/io/textfile.h"

// Sections:
//   1. Text helpers and safe writing: names, blanks, whole-file writes made durable
//   2. Reading and saving the file
//   3. Sections and keys
//   4. Typed reads and writes

namespace vx {

// ---- 1. Text helpers and safe writing -------------------------------------------------------

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

std::string systemError(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Writes all of data to fd, retrying short writes.
bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Creates path afresh with the given permissions and writes data to the disk; false with the
// reason in error.
bool writeWholeFile(const std::string& path, const std::string& data, mode_t mode,
                    std::string& error) {
    // O_EXCL with O_NOFOLLOW: whatever stood at this name was removed just before, and a link
    // put there since is never followed.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = systemError("Cannot create", path);
        return false;
    }
    bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    if (!written)
        error = systemError("Cannot write", path);
    if (::close(fd) != 0 && written) {
        written = false;
        error = systemError("Cannot write", path);
    }
    return written;
}

// Makes the rename itself durable; a failure here leaves either the old or the new file.
void syncDirectoryOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

mode_t currentUmask() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

template <typename Entry> bool isBlankLine(const Entry& entry) {
    return entry.keptAsIs && trim(entry.text).empty();
}

} // namespace

// ---- 2. Reading and saving the file ---------------------------------------------------------

std::string IniFile::whyNotWritable(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return "not a regular file";
        // The player took every write permission away: that is a wish, even for root.
        if ((info.st_mode & 0222) == 0)
            return "read-only";
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
            return errno == EROFS ? "on a read-only file system" : "read-only";
    }
    std::string folder = folderOf(path);
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return "its folder " + printablePath(folder) + " does not exist";
        return "its folder " + printablePath(folder) + " is read-only";
    }
    return "";
}

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    std::string content;
    if (!readTextFile(path_, content, sizeLimit, readProblem_)) {
        // A missing file is the first run, not a problem.
        if (readProblem_.fault == FileFault::missing)
            readProblem_ = FileProblem{};
        return;
    }
    wasRead_ = true;
    parse(content);
    // Text with lines of its own but not one section is not a settings file (random bytes
    // are such text): nothing of it is kept.
    if (sections_.empty()) {
        for (const std::string& raw : preamble_) {
            std::string_view line = trim(raw);
            if (!line.empty() && line.front() != ';')
                damaged_ = true;
        }
        if (!badLines_.empty())
            damaged_ = true;
        if (damaged_) {
            preamble_.clear();
            badLines_.clear();
        }
    }
}

void IniFile::parse(std::string_view text) {
    sections_.clear();
    preamble_.clear();
    badLines_.clear();
    Section* current = nullptr;
    int number = 0;
    for (const std::string& raw : splitLines(text)) {
        ++number;
        // Whatever is not a section or a key stays where it was for the rewrite.
        auto keep = [&] {
            if (current != nullptr)
                current->entries.push_back(keptLine(raw));
            else
                preamble_.push_back(raw);
        };
        // One stray control byte spoils its own line only.
        if (hasBinaryBytes(raw)) {
            badLines_.push_back(number);
            keep();
            continue;
        }
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == ';') {
            keep();
            continue;
        }
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // A section named twice continues the first one, so its first key still wins.
            current = &sectionForWrite(trim(line.substr(1, line.size() - 2)));
            continue;
        }
        std::size_t equals = line.find('=');
        if (current == nullptr || equals == std::string_view::npos) {
            keep();
            continue;
        }
        // Later lines of an already known key are kept for the rewrite but never read.
        current->entries.push_back({std::string(trim(line.substr(0, equals))),
                                    std::string(trim(line.substr(equals + 1))),
                                    false,
                                    {}});
    }
}

std::string IniFile::text() const {
    std::string out;
    for (const std::string& line : preamble_)
        out += line + '\n';
    for (const Section& section : sections_) {
        out += '[' + section.name + "]\n";
        for (const Entry& entry : section.entries)
            out += entry.keptAsIs ? entry.text + '\n' : entry.key + '=' + entry.value + '\n';
        // Sections are set apart by a blank line, unless the file had its own way of ending
        // this one (a blank line, or a comment that may well be about the next section).
        if (section.entries.empty() || !section.entries.back().keptAsIs)
            out += '\n';
    }
    return out;
}

bool IniFile::save(std::string& error) const {
    error.clear();
    if (path_.empty()) {
        error = "No file name to write the settings to";
        return false;
    }
    return saveText(path_, text(), error);
}

bool IniFile::saveText(const std::string& path, const std::string& text, std::string& error) {
    error.clear();
    std::string fresh = path + ".new";
    // A save killed half-way leaves its new file behind: it is only ever a stale copy.
    if (::unlink(fresh.c_str()) != 0 && errno != ENOENT) {
        error = systemError("Cannot remove", fresh);
        return false;
    }
    // The replacement keeps the old file's permissions (a private file stays private).
    struct stat old {};
    mode_t mode = 0666 & ~currentUmask();
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        mode = old.st_mode & 07777;
    // Only a complete new file may replace the old one.
    bool saved = writeWholeFile(fresh, text, mode, error);
    if (saved && ::rename(fresh.c_str(), path.c_str()) != 0) {
        saved = false;
        error = systemError("Cannot replace", path);
    }
    if (!saved) {
        ::unlink(fresh.c_str());
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

// ---- 3. Sections and keys -------------------------------------------------------------------

const IniFile::Section* IniFile::findSection(std::string_view name) const {
    for (const Section& section : sections_) {
        if (sameName(section.name, name))
            return &section;
    }
    return nullptr;
}

IniFile::Section& IniFile::sectionForWrite(std::string_view name) {
    for (Section& section : sections_) {
        if (sameName(section.name, name))
            return section;
    }
    sections_.push_back({std::string(name), {}});
    return sections_.back();
}

const std::string* IniFile::findValue(std::string_view section, std::string_view key) const {
    const Section* found = findSection(section);
    if (found == nullptr)
        return nullptr;
    for (const Entry& entry : found->entries) {
        if (!entry.keptAsIs && sameName(entry.key, key))
            return &entry.value;
    }
    return nullptr;
}

bool IniFile::hasKey(std::string_view section, std::string_view key) const {
    return findValue(section, key) != nullptr;
}

std::vector<std::string> IniFile::sectionNames() const {
    std::vector<std::string> names;
    for (const Section& section : sections_)
        names.push_back(section.name);
    return names;
}

// ---- 4. Typed reads and writes --------------------------------------------------------------

std::string IniFile::readString(std::string_view section, std::string_view key,
                                const std::string& fallback) const {
    const std::string* value = findValue(section, key);
    return value != nullptr ? *value : fallback;
}

int IniFile::readInteger(std::string_view section, std::string_view key, int fallback) const {
    const std::string* text = findValue(section, key);
    int value = fallback;
    if (text == nullptr || !parseInteger(*text, value))
        return fallback;
    return value;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

double IniFile::readReal(std::string_view section, std::string_view key, double fallback) const {
    const std::string* text = findValue(section, key);
    double value = fallback;
    if (text == nullptr || !parseReal(*text, value))
        return fallback;
    return value;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    Section& target = sectionForWrite(section);
    auto& entries = target.entries;
    for (Entry& entry : entries) {
        if (!entry.keptAsIs && sameName(entry.key, key)) {
            entry.value = std::string(value);
            return;
        }
    }
    // A new key goes after the section's last key (what follows it may speak of the next
    // section), or before its closing blank lines when it has no key yet.
    auto at = entries.end();
    while (at != entries.begin() && (at - 1)->keptAsIs)
        --at;
    if (at == entries.begin()) {
        at = entries.end();
        while (at != entries.begin() && isBlankLine(*(at - 1)))
            --at;
    }
    entries.insert(at, Entry{std::string(key), std::string(value), false, {}});
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void IniFile::writeReal(std::string_view section, std::string_view key, double value) {
    writeString(section, key, formatReal(value));
}

} // namespace vx
