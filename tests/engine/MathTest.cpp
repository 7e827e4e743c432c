// The Euler convention of the engine.
#include <gtest/gtest.h>

#include "engine/Math.h"

using namespace engine;

TEST(EulerConvention, HeadingNinetyLooksAlongPlusX) {
    Vec3 f = Euler(0, 90, 0) * Vec3s::forward;
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(f.z, 0, 1e-5);
}

TEST(EulerConvention, PositivePitchPutsTheNoseDown) {
    Vec3 f = Euler(30, 0, 0) * Vec3s::forward;
    EXPECT_LT(f.y, -0.4f);
}
