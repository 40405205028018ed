#include "engine/io/exedir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/io/inifile.h"
#include "engine/io/safefile.h"

namespace vx {

namespace fs = std::filesystem;

namespace {

// A folder with the languages or the textures is the game's, even with one of them damaged:
// the game then starts and says what is missing.
bool holdsData(const std::string& dir) {
    std::error_code error;
    return fs::is_directory(fs::path(dir) / "lang", error) ||
           fs::is_directory(fs::path(dir) / "textures", error);
}

bool writableFolder(const std::string& dir) {
    return ::access(dir.c_str(), W_OK | X_OK) == 0;
}

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    // A session without HOME (a service, su without -l) still has a home in the password file.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "";
}

} // namespace

std::string executableDirectory() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) {
        fs::path here = fs::current_path(error);
        return error ? std::string(".") : here.string();
    }
    return exe.parent_path().string();
}

std::vector<std::string> dataDirectoryCandidates(const std::string& exeDir) {
    fs::path installed = (fs::path(exeDir) / ".." / "share" / "vortalix3d").lexically_normal();
    std::string shared = installed.string();
    if (shared.size() > 1 && shared.back() == '/')
        shared.pop_back();
    return {exeDir, shared};
}

std::string findDataDirectory(const std::string& exeDir) {
    for (const std::string& dir : dataDirectoryCandidates(exeDir))
        if (holdsData(dir))
            return dir;
    return "";
}

std::string missingDataMessage(const std::string& exeDir) {
    std::string text = "cannot find the game's data (its lang and textures folders) in";
    std::vector<std::string> dirs = dataDirectoryCandidates(exeDir);
    for (std::size_t i = 0; i < dirs.size(); ++i)
        text += (i == 0 ? " " : i + 1 == dirs.size() ? " nor in " : ", ") + dirs[i];
    return text;
}

std::string userSettingsDirectory() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Relative values are to be ignored: they would depend on the folder the game starts in.
    fs::path base =
        config && config[0] == '/' ? fs::path(config) : fs::path(homeDirectory()) / ".config";
    return (base / "vortalix3d").string();
}

std::string settingsFilePath(const std::string& exeDir, const std::string& dataDir,
                             const std::string& fileName) {
    std::string beside = exeDir + "/" + fileName;
    std::error_code error;
    // Saving writes a new file and renames it, so the folder itself must be writable.
    bool portable = dataDir == exeDir || fs::exists(beside, error);
    if (portable && writableFolder(exeDir))
        return beside;
    return userSettingsDirectory() + "/" + fileName;
}

std::string adoptSettingsFile(const std::string& beside, const std::string& path, bool copy) {
    struct stat info {};
    if (beside == path || ::lstat(beside.c_str(), &info) != 0 || ::lstat(path.c_str(), &info) == 0)
        return path;
    if (!copy)
        return beside;
    std::string content, error;
    FileProblem problem;
    // A file that cannot be read is named by the reader, in place; the close leaves it alone.
    if (!readRegularFile(beside, content, IniFile::sizeLimit, problem) ||
        !createParentFolder(path, error) || !IniFile::saveText(path, content, error))
        return beside;
    return path;
}

bool createParentFolder(const std::string& filePath, std::string& error) {
    fs::path folder = fs::path(filePath).parent_path();
    if (folder.empty())
        return true;
    std::error_code code;
    if (fs::is_directory(folder, code))
        return true;
    // Each missing level is made in turn, from the top, with the user's access only.
    fs::path built;
    for (const fs::path& part : folder) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "Cannot create the folder " + built.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    if (!fs::is_directory(folder, code)) {
        error = "Cannot create the folder " + folder.string() + ": not a folder";
        return false;
    }
    return true;
}

} // namespace vx
