// A scripted instrument approach onto the default airport's runway: the stick and throttle go
// through the input hub, steered by the landing guidance; the guidance is checked on the way
// down and the touchdown is judged a landing with its speeds. Once on flat ground, once inside
// LIBG's high-detail zone on the generated ground and the zone's own airport.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/Level.h"
#include "core/StateManager.h"
#include "core/TargetTag.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/vehicles/FlightFixture.h"
#include "world/TW_AirportTemplate.h"
#include "world/TW_ILS.h"
#include "world/TW_Main.h"
#include "world/TW_NavigationManager.h"
#include "world/TW_WorldManager.h"

using engine::SceneObject;
using engine::Vec3;

namespace {

float Signed180(float a) { return a > 180 ? a - 360 : a; }

struct Sample {
    float distance;
    TW_NavigationState state;
};

// Six kilometres out on the aid's glide path and 120 m off the centre line, the F35 flies the
// guidance down to a touchdown on the runway; the guidance and the landing are checked.
void FlyTheGuidanceDown(FlightWorld& w, TW_NavigationManager& nav, StateManager& telemetry, Level& level,
                        const TW_Airport& airport) {
    nav.SetTarget(airport.Ident);
    ASSERT_NE(nav.CurrentILS(), nullptr);
    const TW_ILS& aid = *nav.CurrentILS();
    const float heading = airport.Orientation;
    EXPECT_NEAR(Signed180(engine::DeltaAngle(heading, aid.transform().eulerAngles().y)), 0, 0.01);

    // Six kilometres out on the glide path, 120 m right of the centre line, gear down.
    const Vec3 eye = aid.transform().position() + Vec3(0, 10, 0);
    const Vec3 axis = engine::Euler(aid.transform().eulerAngles() + Vec3(-5, 180, 0)) * engine::Vec3s::forward;
    const Vec3 right = engine::Euler(0, heading, 0) * engine::Vec3s::right;
    Aircraft& jet = w.Spawn("F35", eye + axis * 6000.0f + right * 120.0f, heading, 85, eGearState::DOWN);
    level.ActiveAircraft = &jet;
    w.Frames(1);

    std::vector<Sample> samples;
    float nextSample = 5000;
    const float startVAngle = [&] {
        w.Frames(1);
        return nav.NavigationState.VAngle;
    }();
    EXPECT_LT(startVAngle, -0.1f) << "right of the centre line";
    const float approachSpeed = 92;  // 1.3 times the clean stall speed
    float pitchHold = 0, lastPitch = 0, lastBank = 0;
    bool touched = false;
    float landingSpeed = 0, landingSink = 0;
    for (int i = 0; i < 150 * 50 && jet.Stato == eAereoState::INVOLO; ++i) {
        const TW_NavigationState s = nav.NavigationState;
        const float v = jet.Velocita;
        // Lateral: VAngle reads negative right of the centre line; turn back towards it. Close
        // in the needle grows too sensitive: hold the runway heading, wings level at the end.
        const bool shortFinal = s.Distance < 800 || jet.Altitude < 60;
        const float track = shortFinal ? heading : heading + engine::Clamp(40 * s.VAngle, -30.0f, 30.0f);
        float bankWanted = engine::Clamp(1.5f * engine::DeltaAngle(HeadingOf(jet), track), -25.0f, 25.0f);
        if (jet.Altitude < 20) bankWanted = 0;
        const float bank = -Signed180(jet.transform().eulerAngles().z);
        const float bankRate = (bank - lastBank) / FlightWorld::kStep;
        lastBank = bank;
        // Vertical: hold the flight-path angle that follows the glide path's height above
        // ground (a steady 5 degrees down plus a correction), then flare in the last metres.
        const float descent = v * std::tan(5 * engine::kDeg2Rad);
        float climbWanted = -descent - engine::Clamp(0.1f * (jet.Altitude - s.targetAltitude), -5.0f, 5.0f);
        // The smoothed glide altitude lags a little; the needle says how far off the path is.
        if (s.Distance > 600) climbWanted += 10 * s.HAngle;
        if (jet.Altitude < 12) climbWanted = -1.0f;
        const float path = std::asin(engine::Clamp(telemetry.VerticalSpeed / v, -1.0f, 1.0f)) * engine::kRad2Deg;
        const float pathWanted = std::asin(engine::Clamp(climbWanted / v, -1.0f, 1.0f)) * engine::kRad2Deg;
        const float pitchUp = -Signed180(jet.transform().eulerAngles().x);
        const float pitchRate = (pitchUp - lastPitch) / FlightWorld::kStep;
        lastPitch = pitchUp;
        pitchHold = engine::Clamp(pitchHold + 0.0001f * (path - pathWanted), -0.4f, 0.4f);
        w.Stick(engine::Clamp(0.04f * (bankWanted - bank) - 0.02f * bankRate, -1.0f, 1.0f),
                engine::Clamp(pitchHold + 0.06f * (path - pathWanted) + 0.1f * pitchRate, -1.0f, 1.0f));
        w.Throttle(engine::Clamp(0.35f + 0.08f * (approachSpeed - v), 0.0f, 1.0f));

        if (s.isILSAvailable && s.Distance < nextSample) {
            samples.push_back({s.Distance, s});
            nextSample -= 1000;
        }
        w.Frames(1);
        ASSERT_NE(jet.Stato, eAereoState::ESPLOSO) << "i=" << i;
        ASSERT_NE(jet.Stato, eAereoState::COLLISIONETERRA) << "i=" << i;
        if (jet.Stato == eAereoState::ATTERRAGGIO) {
            touched = true;
            landingSpeed = jet.Velocita;
            landingSink = std::fabs(jet.Velocity.y);
        }
    }
    ASSERT_TRUE(touched) << "still flying at " << jet.transform().position().y;

    // The guidance on the way down: the runway's aid ahead, in range, centred and aligned, the
    // distance falling and the suggested speed coming down towards 1.3 times the stall speed.
    ASSERT_GE(samples.size(), 4u);
    for (size_t k = 0; k < samples.size(); ++k) {
        const TW_NavigationState& s = samples[k].state;
        SCOPED_TRACE("at " + std::to_string(static_cast<int>(samples[k].distance)) + " m");
        EXPECT_EQ(s.Description, "Runway " + aid.runwayIdent + "\n" + airport.Ident);
        EXPECT_TRUE(s.isTo);
        EXPECT_TRUE(s.isInRange);
        EXPECT_TRUE(s.isAlignedForLanding);
        EXPECT_LT(std::fabs(s.VAngle), 0.3f);
        EXPECT_LT(std::fabs(s.HAngle), 0.3f);
        EXPECT_LT(std::fabs(engine::DeltaAngle(heading, s.Heading)), 10);
        EXPECT_GT(s.targetSpeed, 1.3f * jet.StallSpeed);
        EXPECT_LT(s.targetSpeed, jet.StableFlight);
        if (k > 0) {
            EXPECT_LT(s.Distance, samples[k - 1].state.Distance);
            EXPECT_LT(s.targetSpeed, samples[k - 1].state.targetSpeed);
            EXPECT_LT(s.targetAltitude, samples[k - 1].state.targetAltitude);
        }
    }

    // The touchdown: in the runway's zone, within the limits, a landing at this airport.
    w.Frames(2);
    EXPECT_EQ(jet.Stato, eAereoState::ATERRA);
    ASSERT_NE(jet.AircraftOver.get(), nullptr);
    EXPECT_EQ(jet.AircraftOver->name(), "over_runway");
    EXPECT_EQ(jet.AtterratoIn, airport.Ident);
    EXPECT_NEAR(level.LandingSpeed, landingSpeed, 2);
    EXPECT_NEAR(level.LandingVerticalSpeed, landingSink, 1);
    EXPECT_LT(level.LandingSpeed, jet.MaxLandingSpeed);
    EXPECT_LT(level.LandingVerticalSpeed, jet.MaxVerticalLandingSpeed);
    // Down near the aid, on the runway's centre line.
    const Vec3 d = jet.transform().position() - aid.transform().position();
    const float r = heading * engine::kDeg2Rad;
    EXPECT_LT(std::fabs(d.x * std::cos(r) - d.z * std::sin(r)), 20) << "off the centre line";
}

}  // namespace

TEST(LandingApproach, InstrumentApproachOntoTheDefaultAirportsRunway) {
    FlightWorld w;
    const std::string savedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    TW_Main::Reset();
    TargetTag::AllTargetTags.clear();
    TW_ILS::AllILSs.clear();
    std::shared_ptr<TW_Airport> airport = TW_Main::getAirport(TW_Main::DefaultAirport);
    ASSERT_NE(airport, nullptr);

    // The level scene's parts the approach needs: flat ground, the airport as the terrain places
    // it, the telemetry, the navigation manager, and a level that receives the touchdown.
    SceneObject& ground = w.rt.CreateObject("Ground");
    ground.SetLayer(FlightWorld::kTerrainLayer);
    ground.transform().SetPosition(Vec3(0, -1, 0));
    ground.AddComponent<engine::BoxCollider>().SetSize(Vec3(40000, 2, 40000));
    engine::Templates::Unregister("tworld/airports/" + airport->Ident);
    TW_AirportTemplate::Register(airport->Ident);
    SceneObject* root = w.rt.Instantiate("tworld/airports/" + airport->Ident, Vec3(0, -1128, 0), engine::kIdentity);
    ASSERT_NE(root, nullptr);
    SceneObject& container = *root->children().front();
    container.SetActive(false);
    auto& tag = container.AddComponent<TargetTag>();
    tag.Name = airport->Ident;
    tag.IsWaypoint = true;
    container.SetActive(true);

    auto& telemetry = w.rt.CreateObject("StateManager").AddComponent<StateManager>();
    TW_NavigationManager& nav = TW_NavigationManager::CreateInScene(w.rt.scene());
    SceneObject& lo = w.rt.CreateObject("Level");
    lo.SetActive(false);
    Level& level = lo.AddComponent<Level>();
    Level::ActiveLevel.Reset(&level);
    w.Frames(1);  // the airport settles on the ground, navigation collects its target

    FlyTheGuidanceDown(w, nav, telemetry, level, *airport);

    Level::ActiveLevel.Reset();
    TargetTag::AllTargetTags.clear();
    TW_ILS::AllILSs.clear();
    TW_Main::Reset();
    engine::Resources::SetRoot(savedRoot);
}

TEST(LandingApproach, InstrumentApproachOntoTheRunwayOfLIBGsHighDetailZone) {
    if (!std::filesystem::exists(ONDAVAR_DATA_DIR "/tworld/HD/LIBG_HD/Terrain13.png"))
        GTEST_SKIP() << "the zone pieces are made by scripts/setup";
    FlightWorld w;
    const std::string savedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    TW_Main::Reset();
    TargetTag::AllTargetTags.clear();
    TW_ILS::AllILSs.clear();
    auto& telemetry = w.rt.CreateObject("StateManager").AddComponent<StateManager>();
    TW_NavigationManager& nav = TW_NavigationManager::CreateInScene(w.rt.scene());
    SceneObject& lo = w.rt.CreateObject("Level");
    lo.SetActive(false);
    Level& level = lo.AddComponent<Level>();
    Level::ActiveLevel.Reset(&level);
    TW_WorldManager::RegisterTemplates();
    TW_WorldManager& world = TW_WorldManager::CreateWorld(w.rt.scene());
    std::shared_ptr<TW_Airport> airport = TW_Main::getAirport("LIBG");
    ASSERT_NE(airport, nullptr);
    world.LoadWorld(airport->Latitude, airport->Longitude);
    ASSERT_EQ(world.TerrainMode, TW_TerrainMode::HD);
    for (int i = 0; i < 40 && world.IsLoading(); ++i) w.Frames(1);
    ASSERT_FALSE(world.IsLoading());
    w.Frames(1);  // navigation collects the zone's targets

    FlyTheGuidanceDown(w, nav, telemetry, level, *airport);
    EXPECT_EQ(world.TerrainMode, TW_TerrainMode::HD) << "still inside the zone";

    Level::ActiveLevel.Reset();
    TargetTag::AllTargetTags.clear();
    TW_ILS::AllILSs.clear();
    TW_Main::Reset();
    engine::Resources::SetRoot(savedRoot);
}
