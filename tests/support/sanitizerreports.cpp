/*
 * Makes a private temporary folder for sanitizer logs, builds the option entries a child's
 * environment should get, and later reads back every file the sanitizers wrote there. Each entry
 * keeps any value inherited for that variable and appends log_path. The destructor removes the
 * folder and its reports.
 */
#include "sanitizerreports.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vx::testing {

namespace fs = std::filesystem;

SanitizerReports::SanitizerReports(bool checkLeaks) {
    std::string pattern = (fs::temp_directory_path() / "vx-sanitizer-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return;
    folder_ = pattern;
    // A program run as another user writes its reports here too.
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::all, ignored);
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        const char* inherited = std::getenv(name);
        // An inherited value comes first with a colon after it: ASAN_OPTIONS=foo=1 becomes
        // foo=1:log_path=FOLDER/report.
        std::string value = inherited && *inherited ? std::string(inherited) + ":" : "";
        if (!checkLeaks && std::string(name) == "ASAN_OPTIONS")
            value += "detect_leaks=0:";
        // The sanitizers add the process id to log_path, so each process, the child's own children
        // included, writes its own file.
        environment_.push_back(std::string(name) + "=" + value + "log_path=" + folder_ + "/report");
    }
}

SanitizerReports::~SanitizerReports() {
    if (folder_.empty())
        return;
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string SanitizerReports::text() const {
    std::string all;
    if (folder_.empty())
        return all;
    std::error_code ignored;
    // The files are joined in directory order, with no separator between them.
    for (const auto& entry : fs::directory_iterator(folder_, ignored)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        all += text.str();
    }
    return all;
}

} // namespace vx::testing
