#pragma once
// Every reader of the game's outside input, driven by one blob of bytes, and the promises each
// makes about what it gives back. The fuzz targets feed them random inputs; the regression test
// feeds them the kept inputs. Each check returns what went wrong, empty when all held.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vx::fuzz {

using ReaderCheck = std::string (*)(const std::uint8_t* data, std::size_t size);

struct Reader {
    const char* name;
    ReaderCheck check;
};

// The board text, then the computer's choice on the board read.
std::string checkBoardText(const std::uint8_t* data, std::size_t size);
// The settings file, applied to the settings' holders, then written and read back.
std::string checkSettings(const std::uint8_t* data, std::size_t size);
// One language file among the language tables.
std::string checkLanguage(const std::uint8_t* data, std::size_t size);
// The help page looked up for a language name.
std::string checkHelpPage(const std::uint8_t* data, std::size_t size);
// The skin layout file, then every piece cut for a few control sizes.
std::string checkLayout(const std::uint8_t* data, std::size_t size);
// A mesh file (OBJ text, or 3DS when it starts as one) through the game's mesh loader.
std::string checkMesh(const std::uint8_t* data, std::size_t size);
// A PNG or JPEG image through the game's image loader.
std::string checkImage(const std::uint8_t* data, std::size_t size);
// A sound file read whole as an effect is, and streamed as the music is.
std::string checkSound(const std::uint8_t* data, std::size_t size);
// Network messages, each read alone and all of them fed to a server in one conversation.
std::string checkNetMessage(const std::uint8_t* data, std::size_t size);

// A game record, written again and replayed to its end.
std::string checkGameRecord(const std::uint8_t* data, std::size_t size);

// Every reader, by the name of its fuzz target and of its folders of kept inputs.
const std::vector<Reader>& readers();

} // namespace vx::fuzz
