#include "readers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "ai/choose.h"
#include "board/boardtext.h"
#include "engine/audio/soundfile.h"
#include "engine/gui/skin.h"
#include "engine/meshio/meshfile.h"
#include "engine/io/safefile.h"
#include "engine/io/textfile.h"
#include "engine/render/image.h"
#include "match/gamerecord.h"
#include "menu/captionsink.h"
#include "menu/languages.h"
#include "menu/menuform.h"
#include "menu/settings.h"
#include "net/clientsession.h"
#include "net/matchserver.h"
#include "net/protocol.h"
#include "../settings/faketarget.h"

namespace vx::fuzz {

namespace fs = std::filesystem;

namespace {

// A folder of this process's own for the files the readers open, removed at exit.
const fs::path& scratch() {
    static const fs::path dir = [] {
        char name[] = "/tmp/vx-fuzz-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(scratch(), ec);
        });
        return fs::path(name);
    }();
    return dir;
}

std::string writeFile(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path.string();
}

std::string asText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

struct NullSink : CaptionSink {
    std::map<std::string, std::string> captions;
    std::string title;
    void setCaption(const std::string& control, const std::string& text) override {
        captions[control] = text;
    }
    void setWindowTitle(const std::string& text) override { title = text; }
};

} // namespace

std::string checkBoardText(const std::uint8_t* data, std::size_t size) {
    BoardTextResult read = readBoardText(asText(data, size));
    if (!read.board) {
        if (read.error.rfind("line ", 0) != 0) return "an error that names no line: " + read.error;
        return "";
    }
    if (!read.error.empty()) return "a board and an error: " + read.error;
    const Tgraphe& board = *read.board;
    // What is written reads back as the same board.
    std::string written = boardText(board);
    BoardTextResult again = readBoardText(written);
    if (!again.board) return "the written board does not read back: " + again.error;
    if (boardText(*again.board) != written) return "the written board reads back changed";
    if (!board.hasAreteLeft()) return "";
    const TArete* choice = chooseComputerArete(board);
    if (!choice) return "no choice with live links left";
    if (choice->removed) return "the computer chose a cut link";
    if (choice->number < 0 || choice->number >= static_cast<int>(board.listAretes.size()) ||
        &board.arete(choice->number) != choice)
        return "the computer chose a link that is not on the board";
    return "";
}

std::string checkSettings(const std::uint8_t* data, std::size_t size) {
    const std::string path = writeFile(scratch() / "settings" / "vortalix3d.ini", data, size);
    test::FakeTarget target;
    loadSettings(path, target);
    const Settings& s = target.s;
    if (!(s.volume >= 0.0 && s.volume <= 1.0)) return "volume out of [0, 1]";
    const int planets = s.match.planetCount;
    if (planets < 1 || planets > 100)
        return "planet count out of 1..100: " + std::to_string(planets);
    if (s.windowWidth < 320 || s.windowHeight < 240) return "window smaller than 320x240";
    if (s.windowWidth > target.screenW || s.windowHeight > target.screenH)
        return "window larger than the screen";
    if (s.computerPause < kMinComputerPause || s.computerPause > kMaxComputerPause)
        return "a computer pause out of its range";
    // What is saved reads back as the same settings.
    std::string error;
    const std::string savedPath = (scratch() / "settings" / "saved.ini").string();
    if (!saveSettings(savedPath, target, error)) return "saving failed: " + error;
    test::FakeTarget reread;
    loadSettings(savedPath, reread);
    // A volume is written to 15 digits, so the last bits of one typed with more may change.
    Settings back = reread.s;
    if (std::fabs(back.volume - s.volume) > 1e-12) return "the saved volume read back changed";
    back.volume = s.volume;
    if (!(back == s)) return "the saved settings read back changed";
    return "";
}

std::string checkLanguage(const std::uint8_t* data, std::size_t size) {
    const fs::path dir = scratch() / "lang";
    const std::string path = writeFile(dir / "fuzzed", data, size);
    loadLanguages(dir.string());
    NullSink sink;
    if (!selectLanguage("fuzzed", sink)) {
        // A file of control bytes is no language: it is skipped with a message, as it should be.
        if (hasBinaryBytes(asText(data, size))) return "";
        return "the language file read is not selectable";
    }
    // Text k of the table is line k of the file.
    std::vector<std::string> lines = splitLines(asText(data, size));
    if (text(static_cast<TextId>(0)) != "fuzzed") return "text 0 is not the language's name";
    for (std::size_t k = 0; k < lines.size() + 2; ++k) {
        std::string expected = k == 0 ? "fuzzed" : k <= lines.size() ? lines[k - 1] : "";
        if (text(static_cast<TextId>(k)) != expected) return "text " + std::to_string(k) + " differs";
    }
    if (!text(static_cast<TextId>(-1)).empty()) return "a text before the first";
    if (sink.title.empty()) return "no window title";
    clearLanguages();
    return "";
}

std::string checkHelpPage(const std::uint8_t* data, std::size_t size) {
    const fs::path assets = scratch() / "assets";
    static const bool made = [&] {
        const std::string page = "<html></html>\n";
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(page.data());
        writeFile(assets / "doc" / "help_english.html", bytes, page.size());
        writeFile(assets / "doc" / "help_francais.html", bytes, page.size());
        return true;
    }();
    (void)made;
    std::string language = asText(data, size);
    std::string path = helpPagePath(assets.string(), language);
    if (path.empty()) return "no page although the English one exists";
    std::error_code ec;
    fs::path page = fs::weakly_canonical(path, ec);
    if (ec || !fs::is_regular_file(page, ec)) return "the page found is not a file: " + path;
    if (page.parent_path() != fs::canonical(assets / "doc")) return "a page outside doc: " + path;
    return "";
}

std::string checkLayout(const std::uint8_t* data, std::size_t size) {
    const std::string path = writeFile(scratch() / "layout" / "default.layout", data, size);
    GuiSkin skin;
    std::string error;
    bool ok = loadSkinLayout(path, skin, error);
    if (!ok && error.empty()) return "a failure without a reason";
    if (ok && !error.empty()) return "success with a reason: " + error;
    const float sizes[][2] = {{0, 0}, {16, 16}, {120, 28}, {300, 400}, {1, 1000}};
    for (const auto& [name, piece] : skin.pieces) {
        if (piece.width <= 0 || piece.height <= 0) return "a piece without area: " + name;
        for (const auto& s : sizes) {
            NinePart n = ninePart(piece, 10, 20, s[0], s[1]);
            for (const auto& c : n.cells) {
                for (float v : {c.sx, c.sy, c.sw, c.sh, c.tx, c.ty, c.tw, c.th})
                    if (!std::isfinite(v)) return "a cell not finite in piece " + name;
            }
        }
    }
    return "";
}

std::string checkMesh(const std::uint8_t* data, std::size_t size) {
    // The game reads 3DS asteroids and an OBJ shell; a 3DS file starts with its main chunk.
    const bool is3ds = size >= 2 && data[0] == 0x4d && data[1] == 0x4d;
    const std::string path =
        writeFile(scratch() / "meshes" / (is3ds ? "mesh.3ds" : "mesh.obj"), data, size);
    std::string error;
    auto geometry = loadMeshFile(path, error);
    if (!geometry) return error.empty() ? "a failure without a reason" : "";
    if (geometry->vertices.empty()) return "a mesh without triangles";
    if (geometry->vertices.size() % 3 != 0) return "a mesh with a broken triangle";
    return "";
}

std::string checkImage(const std::uint8_t* data, std::size_t size) {
    const std::string path = writeFile(scratch() / "textures" / "image.png", data, size);
    Image image;
    std::string error;
    if (!loadImage(path, image, &error)) {
        if (!image.empty() || !image.rgba.empty()) return "a failed read left an image";
        if (error.empty()) return "a failure without a reason";
        return "";
    }
    // The game decodes PNG only: a well-made picture of any other format is refused too.
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (size < 8 || std::memcmp(data, signature, 8) != 0) return "decoded a picture that is not a PNG";
    if (image.empty()) return "an image without pixels";
    if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        return "pixels and size disagree";
    // Every pixel can be read, as the texture upload and the tests do.
    unsigned sum = 0;
    for (int y = 0; y < image.height; y += std::max(1, image.height / 8))
        for (int x = 0; x < image.width; x += std::max(1, image.width / 8))
            sum += image.pixel(x, y)[3];
    sum += image.pixel(image.width - 1, image.height - 1)[0];
    (void)sum;
    return "";
}

std::string checkSound(const std::uint8_t* data, std::size_t size) {
    const std::string path = writeFile(scratch() / "samples" / "sound.mp3", data, size);
    SoundFile file;
    if (!file.open(path)) {
        if (file.isOpen()) return "a failed open left the file open";
        return "";
    }
    if (file.channels() <= 0 || file.sampleRate() <= 0) return "opened without channels or rate";
    // The effects read the whole file as mono.
    std::vector<std::int16_t> mono = file.readAllMono();
    // The music streams blocks of up to two channels and starts over at the end.
    if (file.channels() <= 2 && file.rewind()) {
        std::vector<std::int16_t> block(4096 * 2);
        std::int64_t streamed = 0, got = 0;
        while ((got = file.read(block.data(), 4096)) > 0) streamed += got;
        if (got < 0) return "a negative frame count";
        // On data the decoder found damaged, it picks up again wherever it can, and that may
        // differ between a read from the open and one after going back to the start; the lengths
        // of a sound it read cleanly must agree.
        if (!file.damaged() && static_cast<std::size_t>(streamed) != mono.size())
            return "streaming and whole reads disagree: " + std::to_string(streamed) + " and " +
                   std::to_string(mono.size());
    }
    return "";
}

namespace {

// The server's side of the wire in memory: what it sends, and which connections it closed.
struct MemoryTransport final : net::ServerTransport {
    std::map<net::ConnectionId, std::vector<std::vector<std::uint8_t>>> sent;
    std::map<net::ConnectionId, bool> closed;
    void send(net::ConnectionId id, const std::vector<std::uint8_t>& bytes) override {
        sent[id].push_back(bytes);
    }
    void close(net::ConnectionId id) override { closed[id] = true; }
};

} // namespace

// The input is a run of messages, each a length byte and that many bytes.
std::string checkNetMessage(const std::uint8_t* data, std::size_t size) {
    std::vector<std::vector<std::uint8_t>> messages;
    for (std::size_t at = 0; at < size;) {
        const std::size_t length = std::min<std::size_t>(data[at], size - at - 1);
        messages.emplace_back(data + at + 1, data + at + 1 + length);
        at += 1 + length;
    }
    for (const auto& m : messages) {
        net::ReadResult r = net::readMessage(m.data(), m.size());
        if (r.message) {
            if (!r.error.empty()) return "a message and an error: " + r.error;
            // The wire has one spelling of each message.
            if (net::encode(*r.message) != m) return "a message read does not write back the same";
        } else {
            if (r.error.empty()) return "no message and no reason";
            for (char c : r.error)
                if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
                    return "a reason with a raw byte";
        }
    }
    // A player who hosts properly, and a stranger who says all of it, slowly enough not to be
    // dropped for the rate: the stranger never closes the player's connection.
    MemoryTransport transport;
    net::ServerOptions options;
    options.seed = 26;
    net::MatchServer server(transport, options, nullptr);
    std::int64_t now = 0;
    server.connected(1, "player", now);
    net::Message hello;
    hello.kind = net::MessageKind::hello;
    hello.version = net::kProtocolVersion;
    hello.text = "player";
    net::Message host;
    host.kind = net::MessageKind::host;
    host.planets = 10;
    for (const net::Message& m : {hello, host}) {
        auto bytes = net::encode(m);
        server.received(1, bytes.data(), bytes.size(), now);
    }
    server.connected(2, "stranger", now);
    for (const auto& m : messages) {
        now += 100;
        server.received(2, m.data(), m.size(), now);
        server.tick(now);
    }
    server.disconnected(2, now);
    server.tick(now + 120'000);
    if (transport.closed.count(1)) return "the player's connection was closed by a stranger";
    for (const auto& [id, list] : transport.sent)
        for (const auto& bytes : list)
            if (!net::readMessage(bytes.data(), bytes.size()).message)
                return "the server sent a message its reader refuses";
    return "";
}

std::string checkGameRecord(const std::uint8_t* data, std::size_t size) {
    GameRecordRead read = readGameRecord(asText(data, size), "fuzz.txt");
    if (!read.record) {
        if (read.error.rfind("fuzz.txt: line ", 0) != 0) return "an error that names no line: " + read.error;
        return "";
    }
    if (!read.error.empty()) return "a record and an error: " + read.error;
    // What is written reads back as the same record, and its moves replay to its result.
    const std::string written = gameRecordText(*read.record);
    GameRecordRead again = readGameRecord(written, "again.txt");
    if (!again.record) return "the written record does not read back: " + again.error;
    if (!(*again.record == *read.record)) return "the written record reads back changed";
    const RecordPosition end = positionAfter(*read.record, read.record->events.size());
    if (read.record->result && ((*read.record->result)[0] != end.players[0].score ||
                                (*read.record->result)[1] != end.players[1].score))
        return "the replayed moves do not give the result";
    return "";
}

const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"boardtext", checkBoardText}, {"settings", checkSettings}, {"language", checkLanguage},
        {"helppage", checkHelpPage},   {"layout", checkLayout},     {"mesh", checkMesh},
        {"image", checkImage},         {"sound", checkSound},       {"netmessage", checkNetMessage},
        {"gamerecord", checkGameRecord},
    };
    return all;
}

} // namespace vx::fuzz
