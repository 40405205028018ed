#pragma once
// A settings file of "[section]" lines and "key=value" lines, read whole, changed in memory and
// written back whole. Section and key names match without regard to letter case; values are
// kept exactly. Unknown sections and keys, comments, blank lines and lines the game does not
// read (no "=", a control byte) survive a rewrite in their places.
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
    // The same safe save of any text at path (a settings file copied as it is, say).
    static bool saveText(const std::string& path, const std::string& text, std::string& error);

    // Why the file at path cannot be replaced: "" when it can, otherwise "read-only" for a file
    // without any write permission (even for root, who could write it anyway) or the reason the
    // file or its folder does not take writes from this user.
    static std::string whyNotWritable(const std::string& path);

    // The file was there as a regular file and was read (its content may still be damaged).
    bool wasRead() const { return wasRead_; }
    // What kept the file from being read; none when it was read or simply does not exist.
    const FileProblem& readProblem() const { return readProblem_; }
    // The text read is no settings file (lines but no section at all, binary bytes included):
    // none of it was kept.
    bool damaged() const { return damaged_; }
    // Numbers (from 1) of the lines holding bytes no text has (NUL, escape and the other control
    // bytes): they are not read, and a rewrite keeps them as they were.
    const std::vector<int>& badLines() const { return badLines_; }

    bool hasKey(std::string_view section, std::string_view key) const;
    std::vector<std::string> sectionNames() const;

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
    // A key line, or a line kept as the file had it (a comment, a blank line, a line that is
    // not read): that one is written back unchanged and never read.
    struct Entry {
        std::string key;
        std::string value;
        bool keptAsIs = false;
        std::string text;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    static Entry keptLine(std::string text) { return Entry{{}, {}, true, std::move(text)}; }

    const Section* findSection(std::string_view name) const;
    Section& sectionForWrite(std::string_view name);
    const std::string* findValue(std::string_view section, std::string_view key) const;

    std::string path_;
    // The lines before the first section, kept as they were.
    std::vector<std::string> preamble_;
    std::vector<Section> sections_;
    std::vector<int> badLines_;
    bool wasRead_ = false;
    bool damaged_ = false;
    FileProblem readProblem_;
};

} // namespace vx
