// The jet standing on the runway, drawn offscreen: the ground under and behind it is darker than
// the ground beside it, where no shadow falls.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/Image.h"
#include "support/RunCommand.h"

namespace {

// Mean brightness of a box given in pixels from the top left of the picture as seen.
float Brightness(const engine::Image& img, int x0, int y0, int x1, int y1) {
    const auto& px = img.Pixels();
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = (static_cast<size_t>(img.height() - 1 - y) * img.width() + x) * 4;
            sum += (px[i] + px[i + 1] + px[i + 2]) / 3.0;
            ++n;
        }
    return static_cast<float>(sum / n);
}

TEST(ShadowScreenshot, ADarkerPatchLiesUnderTheJetOnTheRunway) {
    // Files of its own, so that another run of this test at the same time cannot take or remove
    // the picture, and a store of its own, so that the player's default airport and detail tier
    // do not change what is drawn.
    const std::string base =
        (std::filesystem::temp_directory_path() / ("ondavar_shadow_test_" + std::to_string(::getpid()))).string();
    const std::string png = base + ".png", prefs = base + ".db";
    const auto clean = [&] {
        for (const std::string& f : {png, prefs, prefs + "-wal", prefs + "-shm"}) std::filesystem::remove(f);
    };
    clean();
    int rc = 0;
    RunCommand(std::string("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ") +
                   ONDAVAR_BIN + " --data " + ONDAVAR_DATA_DIR + " --prefs " + prefs + " --screenshot " + png +
                   " --seconds 1 --on-runway 2>/dev/null",
               rc);
    if (!std::filesystem::exists(png)) {
        clean();
        GTEST_SKIP() << "no offscreen OpenGL here";
    }
    std::ifstream f(png, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    f.close();
    clean();
    auto img = engine::Image::Decode(bytes, png);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width(), 1280);
    // The chase camera looks along the runway past the jet in the middle of the picture; the
    // ground just below and behind it is in its shadow, the ground far to the sides is not.
    const float under = Brightness(*img, 705, 580, 845, 625);  // beside the horizon instrument
    const float left = Brightness(*img, 220, 580, 380, 625);    // clear of the throttle control
    const float right = Brightness(*img, 940, 580, 1100, 625);  // and of the airbrake
    EXPECT_LT(under, 0.8f * left);
    EXPECT_LT(under, 0.8f * right);
}

}  // namespace
