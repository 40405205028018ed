#pragma once
// A settings file of "[section]" lines and "key=value" lines, read whole, changed in memory and
// written back whole. Section and key names match without regard to letter case; values are
// kept exactly. Unknown sections and keys survive a rewrite; comments and blank lines do not.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/safefile.h"

namespace vx {

class IniFile {
  public:
    // An empty file that save() will write at path.
    IniFile() = default;
    // Settings files larger than this are refused: no settings file of the game comes near it.
    static constexpr std::uint64_t sizeLimit = 1ull << 20;

    // Reads path; a file that is missing or cannot be read gives an empty one, and so does a
    // damaged one (see damaged()).
    explicit IniFile(std::string path);

    const std::string& path() const { return path_; }
    // Replaces the content with the parse of text.
    void parse(std::string_view text);
    // The whole file as save() writes it.
    std::string text() const;

    // Writes a new file beside the old one and renames it over, so the previous file is never
    // lost; false with a readable reason in error when it fails. A leftover of an interrupted
    // save is removed first; the new file keeps the permissions of the one it replaces.
    bool save(std::string& error) const;

    // Why the file at path cannot be replaced: "" when it can, otherwise "read-only" for a file
    // without any write permission (even for root, who could write it anyway) or the reason the
    // file or its folder does not take writes from this user.
    static std::string whyNotWritable(const std::string& path);

    // The file was there as a regular file and was read (its content may still be damaged).
    bool wasRead() const { return wasRead_; }
    // What kept the file from being read; none when it was read or simply does not exist.
    const FileProblem& readProblem() const { return readProblem_; }
    // The text read is no settings file (binary bytes, or lines but no section at all): none of
    // it was kept.
    bool damaged() const { return damaged_; }

    bool hasSection(std::string_view section) const;
    bool hasKey(std::string_view section, std::string_view key) const;
    std::vector<std::string> sectionNames() const;
    std::vector<std::string> keyNames(std::string_view section) const;

    std::string readString(std::string_view section, std::string_view key,
                           const std::string& fallback) const;
    // Decimal or 0x/0X hexadecimal; anything else, overflow included, gives fallback.
    int readInteger(std::string_view section, std::string_view key, int fallback) const;
    // An integer: 0 is false, any other value true.
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;
    // A decimal number with a point, whatever the user's locale.
    double readReal(std::string_view section, std::string_view key, double fallback) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    // Written as "1" or "0".
    void writeBool(std::string_view section, std::string_view key, bool value);
    // General format with up to 15 significant digits and a point.
    void writeReal(std::string_view section, std::string_view key, double value);

  private:
    struct Entry {
        std::string key;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    const Section* findSection(std::string_view name) const;
    Section& sectionForWrite(std::string_view name);
    const std::string* findValue(std::string_view section, std::string_view key) const;

    std::string path_;
    std::vector<Section> sections_;
    bool wasRead_ = false;
    bool damaged_ = false;
    FileProblem readProblem_;
};

} // namespace vx
