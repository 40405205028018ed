/*
 * Makes a uniquely named directory under the system temporary path with mkdtemp, builds paths of
 * files inside it, writes and reads those files, and on destruction restores the owner's
 * permissions before deleting the whole tree.
 */
#pragma once
// A scratch directory removed with everything in it when the test ends.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/textfile.h"

namespace vx::test {

class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vxsettingsXXXXXX").string();
        // mkdtemp replaces the XXXXXX inside pattern's own buffer, so on success pattern already
        // holds the created name; on failure path_ stays empty.
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        // Giving the owner read, write and search first lets remove_all enter a directory a test
        // made inaccessible; errors land in ignored, so the destructor never throws.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted so that one object alone removes the directory.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // Writes content byte for byte and returns the file's path.
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream out(file(name), std::ios::binary);
        out << content;
        return file(name);
    }
    std::string read(const std::string& name) const {
        std::string content;
        readTextFile(file(name), content);
        return content;
    }

  private:
    std::string path_;
};

} // namespace vx::test
