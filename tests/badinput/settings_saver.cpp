// Saves the settings file given as its argument over and over, alternating between two sets of
// settings, as the game's close does; says "saved" once the first save is done. The kill test
// stops it with SIGKILL at random moments.
#include <cstdio>
#include <string>

#include "faketarget.h"
#include "menu/settings.h"

namespace {

vx::test::FakeTarget settingsNumber(int which) {
    vx::test::FakeTarget target;
    target.s.computerPause = which == 0 ? 1500 : 2500;
    target.s.match.planetCount = which == 0 ? 12 : 87;
    target.s.language = which == 0 ? "english" : "francais";
    target.s.windowWidth = which == 0 ? 800 : 1024;
    target.s.windowHeight = which == 0 ? 600 : 700;
    target.s.volume = which == 0 ? 0.25 : 0.75;
    target.s.antiAliasing = which == 0 ? vx::AntiAliasing::driverDefault : vx::AntiAliasing::fourSamples;
    return target;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: vx_settings_saver FILE [SAVES]\n");
        return 2;
    }
    const std::string path = argv[1];
    const long saves = argc == 3 ? std::stol(argv[2]) : -1;
    const vx::test::FakeTarget targets[2] = {settingsNumber(0), settingsNumber(1)};
    for (long n = 0; saves < 0 || n < saves; ++n) {
        std::string error;
        if (!vx::saveSettings(path, targets[n % 2].s, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        if (n == 0) {
            std::printf("saved\n");
            std::fflush(stdout);
        }
    }
    return 0;
}
