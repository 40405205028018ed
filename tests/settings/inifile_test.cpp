/*
 * Tests IniFile with no disk involved. parsed() feeds a string to parse, and the tests then check
 * the reads, the typed readers and text(). The line rules covered are sections, comments,
 * trimming, names matched in any case, the first occurrence winning and the split at the first
 * "=". A line that holds a control byte is dropped from reading. A value that is not of its type
 * gives the caller's default. text() keeps the original lines in place and appends new keys and
 * sections in first-write order. Every rewrite must parse back to the same text.
 */
#include <functional>
#include <gtest/gtest.h>

#include "engine/io/inifile.h"

namespace vx {
namespace {

IniFile parsed(const std::string& text) {
    IniFile ini;
    ini.parse(text);
    return ini;
}

TEST(IniFile, ReadsSectionsKeysAndValuesByTheFileRules) {
    // The orphan key comes before any section, "[game" lacks its bracket, and "[GAME]" repeats an
    // earlier section under another case. The CRLF lines test that a trailing "\r" is stripped.
    IniFile ini = parsed("orphan=before any section\n"
                         "  [ Game ]  \n"
                         "; nodes=99\n"
                         "   ;also a comment\n"
                         "\n"
                         "  Nodes  =  7  \n"
                         "nodes=9\n"
                         "lang= english = yes \n"
                         "no equals sign here\n"
                         "empty=\n"
                         "[game\n"
                         "Label=Joueur 1 :\n"
                         "[sound]\r\n"
                         "volume=0.25\r\n"
                         "[GAME]\n"
                         "debug=1\n"
                         "nodes=11\n");
    EXPECT_EQ(ini.readString("game", "orphan", "none"), "none");
    // "  Nodes  =  7  " is trimmed on both sides, and it wins over the later "nodes=9" and
    // "nodes=11".
    EXPECT_EQ(ini.readInteger("GAME", "NODES", 20), 7) << "first occurrence wins, any case";
    EXPECT_EQ(ini.readString("game", "lang", ""), "english = yes") << "split at the first =";
    EXPECT_EQ(ini.readString("game", "empty", "x"), "") << "an empty value is a value";
    EXPECT_EQ(ini.readString("game", "label", ""), "Joueur 1 :") << "[game without ] is no section";
    EXPECT_TRUE(ini.readBool("game", "debug", false)) << "a repeated section continues the first";
    EXPECT_DOUBLE_EQ(ini.readReal("Sound", "Volume", 0.5), 0.25);
    EXPECT_FALSE(ini.hasKey("game", "no equals sign here"));
    // Each section is listed once, trimmed and with the spelling of its first header, so the
    // repeated "[GAME]" adds no entry.
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"Game", "sound"}));
}

TEST(IniFile, AControlByteSpoilsItsOwnLineOnly) {
    // The explicit length keeps the embedded NUL byte, which would otherwise end the string. The
    // literal breaks after "\x1b" so that "c" is not read as another hex digit.
    IniFile ini = parsed(std::string("[game]\nnodes=33\nlang=fran\x1b"
                                     "cais\n; a note \x1b\n"
                                     "debug=1\0\n[mine]\nk=v\n",
                                     62));
    EXPECT_EQ(ini.readInteger("game", "nodes", 20), 33);
    // The ESC in "lang" and the NUL in "debug" drop only those lines, and the ESC inside a comment
    // does no harm. The parse still reaches "[mine]".
    EXPECT_FALSE(ini.hasKey("game", "lang"));
    EXPECT_FALSE(ini.hasKey("game", "debug"));
    EXPECT_EQ(ini.sectionNames(), (std::vector<std::string>{"game", "mine"}));
    EXPECT_EQ(ini.readString("mine", "k", ""), "v");
}

TEST(IniFile, ValuesThatAreNotTheirTypeGiveTheDefault) {
    IniFile ini = parsed("[t]\n"
                         "hex=0x7D0\nbad=12abc\nhuge=4294967296\nneg=-3\n"
                         "off=0\non=2\nword=yes\nhexon=0x1\n"
                         "half=0.5\ncomma=0,5\nnan=nan\n");
    struct IntegerCase {
        const char* key;
        int expected;
    };
    // The cases show the rules. "0x7D0" is hex for 2000, trailing letters reject "12abc", and
    // 4294967296 (2^32) does not fit an int, so those two give the default. A plain negative is
    // accepted.
    for (IntegerCase c :
         {IntegerCase{"hex", 2000}, {"bad", 42}, {"huge", 42}, {"neg", -3}, {"missing", 42}}) {
        EXPECT_EQ(ini.readInteger("t", c.key, 42), c.expected) << c.key;
    }
    EXPECT_FALSE(ini.readBool("t", "off", true));
    // readBool reads an integer and treats any non-zero value as true, so "2" and "0x1" are true.
    // "yes" is not an integer, so it gives whichever default is passed.
    EXPECT_TRUE(ini.readBool("t", "on", false));
    EXPECT_TRUE(ini.readBool("t", "hexon", false));
    EXPECT_FALSE(ini.readBool("t", "word", false)) << "not an integer: the default";
    EXPECT_TRUE(ini.readBool("t", "word", true)) << "not an integer: the default";
    EXPECT_DOUBLE_EQ(ini.readReal("t", "half", 9), 0.5);
    // Only a decimal point is accepted, so "0,5" gives the default, and so does "nan".
    EXPECT_DOUBLE_EQ(ini.readReal("t", "comma", 9), 9);
    EXPECT_DOUBLE_EQ(ini.readReal("t", "nan", 9), 9);
    EXPECT_DOUBLE_EQ(ini.readReal("nosection", "half", 9), 9);
}

// "in" is parsed, then "writes" is applied, and "out" is the exact text() expected. "name" labels
// any failure.
struct RewriteCase {
    const char* name;
    std::string in;
    std::function<void(IniFile&)> writes;
    std::string out;
};

TEST(IniFile, RewritesWholeInFirstAppearanceOrder) {
    const RewriteCase cases[] = {
        {"nothing read, nothing written", "", [](IniFile&) {}, ""},
        {"from scratch: sections and keys in first-write order", "",
         [](IniFile& ini) {
             // "graphics" is written first, so it comes out first. Keys come out in their write
             // order, and each section ends with a blank line.
             ini.writeInteger("graphics", "window_width", 800);
             ini.writeInteger("game", "nodes", 20);
             ini.writeReal("sound", "volume", 0.5);
             ini.writeString("game", "lang", "english");
             ini.writeBool("graphics", "vsync", false);
             ini.writeBool("sound", "music", true);
         },
         "[graphics]\nwindow_width=800\nvsync=0\n\n"
         "[game]\nnodes=20\nlang=english\n\n"
         "[sound]\nvolume=0.5\nmusic=1\n\n"},
        {"comments, blanks, orphan lines, unknown sections and keys kept in their places",
         "top=1\n; my settings\n\n[game]\n  nodes = 7 \n; old=1\nmykey = Mine \nno equals\n\n"
         "[my own]\nfavourite=blue\n",
         [](IniFile& ini) { ini.writeInteger("game", "nodes", 30); },
         "top=1\n; my settings\n\n[game]\nnodes=30\n; old=1\nmykey=Mine\nno equals\n\n"
         "[my own]\nfavourite=blue\n\n"},
        {"a new key goes after the last key, before what speaks of the next section",
         "[game]\nnodes=7\n\n; the sound\n[sound]\n; nothing yet\n\n",
         [](IniFile& ini) {
             // "ia_speed" goes straight after "nodes=7", ahead of the blank line and the comment
             // that precede "[sound]". Music follows the last line of the key-less "[sound]".
             ini.writeInteger("game", "ia_speed", 500);
             ini.writeBool("sound", "music", true);
         },
         "[game]\nnodes=7\nia_speed=500\n\n; the sound\n[sound]\n; nothing yet\nmusic=1\n\n"},
        {"a line with a control byte is kept as it is and never read",
         "[game]\nlang=fr\x1b"
         "cais\n; note \x1b\n[mine]\nk=v\n",
         [](IniFile& ini) { ini.writeString("game", "lang", "english"); },
         "[game]\nlang=fr\x1b"
         "cais\n; note \x1b\nlang=english\n\n[mine]\nk=v\n\n"},
        {"old sections first, new ones appended; written key keeps the old spelling",
         "[Sound]\nVOLUME=1\n[extra]\na=b\n",
         [](IniFile& ini) {
             // "sound" and "SOUND" match the existing "[Sound]", and volume matches "VOLUME",
             // keeping that spelling. "graphics" is new, so it is appended after "[extra]".
             ini.writeString("graphics", "vsync", "1");
             ini.writeReal("sound", "volume", 0.25);
             ini.writeString("SOUND", "music", "0");
         },
         "[Sound]\nVOLUME=0.25\nmusic=0\n\n[extra]\na=b\n\n[graphics]\nvsync=1\n\n"},
        {"a repeated key: the first line is the one written, the later one kept",
         "[game]\nnodes=7\nnodes=9\n", [](IniFile& ini) { ini.writeInteger("game", "Nodes", 12); },
         "[game]\nnodes=12\nnodes=9\n\n"},
        {"a repeated section is written once", "[a]\nx=1\n[b]\ny=2\n[A]\nz=3\n", [](IniFile&) {},
         "[a]\nx=1\nz=3\n\n[b]\ny=2\n\n"},
    };
    // Parsing text() again and rewriting it must give the same text, so the output is stable
    // across repeated saves.
    for (const RewriteCase& c : cases) {
        IniFile ini = parsed(c.in);
        c.writes(ini);
        EXPECT_EQ(ini.text(), c.out) << c.name;
        // What is written reads back the same.
        EXPECT_EQ(parsed(ini.text()).text(), c.out) << c.name;
    }
}

} // namespace
} // namespace vx
