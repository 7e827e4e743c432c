// The helicopters in the window's free flight: they start in a hover that holds with the stick let
// go, the collective on the lever carrying the weight, the AB 212 with its bucket on the line.
#include <gtest/gtest.h>

#include <cmath>

#include "app/FlightControls.h"
#include "app/FreeFlight.h"
#include "cockpit/InputManager.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "missions/BambiBucket.h"
#include "tests/support/WorldFlightTest.h"
#include "vehicles/Aircraft_AB212.h"

namespace {
struct HelicopterFreeFlightTest : test::WorldFlightTest {};
}  // namespace

TEST_F(HelicopterFreeFlightTest, StartsInAHoverThatHoldsWithTheStickLetGo) {
    for (const char* id : {"AB212", "EH101"}) {
        SCOPED_TRACE(id);
        app::FreeFlight flight;
        app::FreeFlight::Setup setup;
        setup.vehicle = id;
        ASSERT_EQ(flight.Start(setup), "");
        app::AddFlightControls(flight);  // the lever starts where the hub's collective is
        Aircraft& heli = *flight.vehicle();
        const float y0 = heli.transform().position().y;
        flight.runtime().Frames(15 * 50, 0.02f);
        EXPECT_EQ(heli.Stato, eAereoState::INVOLO);
        EXPECT_NEAR(heli.transform().position().y, y0, 2.0f);
        EXPECT_LT(engine::Magnitude(heli.Body()->velocity()), 1.0f);
        EXPECT_GT(flight.hub()->Potenza, 0.2f);
        if (auto* ab = dynamic_cast<Aircraft_AB212*>(&heli)) {
            ASSERT_NE(ab->Bucket(), nullptr);
            const engine::Vec3 hang = heli.transform().position() - ab->Bucket()->transform().position();
            EXPECT_NEAR(hang.y, BambiBucket::kLine + 1, 0.5f) << "hanging still under the hook";
            EXPECT_LT(std::hypot(hang.x, hang.z), 0.5f);
        }
    }
}
