// Every kept input of every fuzz target goes through its reader again: the small real files the
// fuzzing starts from (corpus/<target>) and each input that once broke a reader
// (regressions/<target>). In the sanitizer build a memory error in any of them fails too.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "readers.h"

namespace vx::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> keptInputs(const std::string& kind, const std::string& reader) {
    std::vector<fs::path> files;
    fs::path dir = fs::path(VX_FUZZ_INPUTS) / kind / reader;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class KeptInputs : public ::testing::TestWithParam<Reader> {};

TEST_P(KeptInputs, EveryKeptInputKeepsTheReadersPromises) {
    const Reader& reader = GetParam();
    std::vector<fs::path> corpus = keptInputs("corpus", reader.name);
    ASSERT_FALSE(corpus.empty()) << "no starting files for " << reader.name;
    std::vector<fs::path> all = corpus;
    for (const auto& f : keptInputs("regressions", reader.name)) all.push_back(f);
    for (const auto& file : all) {
        std::vector<std::uint8_t> bytes = bytesOf(file);
        EXPECT_EQ(reader.check(bytes.data(), bytes.size()), "") << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, KeptInputs, ::testing::ValuesIn(readers()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vx::fuzz
