// Noon and night over LIBG's runway, drawn offscreen: by night the ground goes dark and the
// runway's lights shine as bright points along it; by day there are none and the ground is lit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/Image.h"
#include "support/RunCommand.h"

namespace {

// Each picture has files of its own: another run of these tests at the same time (another build
// on the machine) neither takes nor removes them, and the player's store, shared by every run of
// the program, cannot change what is drawn (its detail tier decides whether lights are lit).
std::optional<engine::Image> Picture(const std::string& hour) {
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("ondavar_night_test_" + std::to_string(::getpid()) + "_" + hour);
    const std::string png = base.string() + ".png", prefs = base.string() + ".db";
    const auto clean = [&] {
        for (const std::string& f : {png, prefs, prefs + "-wal", prefs + "-shm"}) std::filesystem::remove(f);
    };
    clean();
    int rc = 0;
    RunCommand(std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ") + ONDAVAR_BIN +
                   " --data " + ONDAVAR_DATA_DIR + " --prefs " + prefs + " --screenshot " + png +
                   " --seconds 1 --on-runway --airport LIBG --hour " + hour + " 2>/dev/null",
               rc);
    if (!std::filesystem::exists(png)) {
        clean();
        return std::nullopt;
    }
    std::ifstream f(png, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    f.close();
    clean();
    return engine::Image::Decode(bytes, png);
}

struct Band {
    float median = 0;  // of the band's brightness
    int bright = 0;    // pixels standing far above it: lit lamps
};

// The band of the picture (pixels from the top left) along the far runway and its edges.
Band Look(const engine::Image& img, int x0, int y0, int x1, int y1) {
    const auto& px = img.Pixels();
    std::vector<float> values;
    Band b;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = (static_cast<size_t>(img.height() - 1 - y) * img.width() + x) * 4;
            const float v = (px[i] + px[i + 1] + px[i + 2]) / 3.0f;
            values.push_back(v);
        }
    std::vector<float> sorted = values;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    b.median = sorted[sorted.size() / 2];
    for (float v : values) b.bright += v > b.median + 120;
    return b;
}

TEST(NightScreenshot, NightShowsTheRunwayLightsOverADarkGround) {
    auto noon = Picture("11");
    if (!noon) GTEST_SKIP() << "no offscreen OpenGL here";
    auto night = Picture("22");
    ASSERT_TRUE(night);
    // The chase camera looks along the runway: its edges run from the sides up to the horizon
    // just above this band, which holds ground only.
    const Band day = Look(*noon, 250, 200, 1030, 300), dark = Look(*night, 250, 200, 1030, 300);
    EXPECT_LT(dark.median, 0.4f * day.median) << "the ground is dark at night";
    EXPECT_GE(dark.bright, 12) << "lit halos along the runway";
    EXPECT_LT(day.bright, dark.bright) << "by day the lights are out";
}

}  // namespace
