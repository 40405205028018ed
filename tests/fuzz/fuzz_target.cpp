// One fuzz target: the reader named by VX_FUZZ_READER gets each input libFuzzer makes up, and a
// broken promise stops the run like a crash, keeping the input.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "readers.h"

#ifndef VX_FUZZ_READER
#error "VX_FUZZ_READER names the reader this target drives"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vx::fuzz::Reader* reader = [] {
        for (const auto& r : vx::fuzz::readers())
            if (std::strcmp(r.name, VX_FUZZ_READER) == 0) return &r;
        std::fprintf(stderr, "no reader named %s\n", VX_FUZZ_READER);
        std::abort();
    }();
    std::string broken = reader->check(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "%s: %s\n", reader->name, broken.c_str());
        std::abort();
    }
    return 0;
}
