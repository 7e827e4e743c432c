// The high-detail zones and the static terrain: one piece a frame with progress, the element set
// and its named targets, unloading, a missing piece, coordinates on the local plane, the shipped
// zone around LIBG, and the static scene's inner square and turn-back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "TerrainWorldFixture.h"
#include "core/Level.h"
#include "core/Manager.h"
#include "core/TargetTag.h"
#include "engine/Registry.h"
#include "engine/physics/Physics.h"
#include "frontend/IUpdateProgress.h"
#include "world/TW_AdditionalLevelObject.h"
#include "world/TW_ILS.h"
#include "world/TW_TerrainManagerHD.h"
#include "world/TW_TerrainManagerStatic.h"
#include "world/TW_ZoneHDTemplates.h"

using namespace terraintest;
using engine::SceneObject;
using engine::Vec3;

namespace {

// Keeps the reported values in order and notes how many had arrived when Completed ran, so a test
// can tell whether the finishing frame reported a value too. A count of -1 means Completed has not
// run.
struct Progress : IUpdateProgress {
    std::vector<float> values;
    int completed = 0, valuesAtCompletion = -1;
    void UpdateProgress(float f) override { values.push_back(f); }
    void Completed() override {
        ++completed;
        valuesAtCompletion = static_cast<int>(values.size());
    }
};

const std::string kZone = "LIBG_HD";

// Build has to come first in a test, because it sets hd and registers the real zone that FakeZone
// then replaces. The fake pieces write into asked through this fixture, so TearDown unregisters
// them before the fixture goes away.
struct HighDetailTerrainTest : ::testing::Test {
    World w;
    TW_TerrainManagerHD* hd = nullptr;
    std::vector<std::string> asked;

    // Pieces that record their names, and an element set with the airport's named target (after
    // Build, whose world registers the real zone).
    void FakeZone(int missing = 0) {
        // Piece numbers start at 1, so the default missing = 0 leaves out none. A missing piece is
        // still unregistered first; otherwise the real one would load in its place.
        for (int n = 1; n <= 25; ++n) {
            const std::string name = TW_TerrainManagerHD::PieceName(kZone, n);
            engine::Templates::Unregister(name);
            if (n == missing) continue;
            // The name is captured by value because the lambda runs during a later frame, long
            // after this loop variable is gone.
            engine::Templates::Register(name, [this, name](SceneObject& root) {
                asked.push_back(name);
                root.CreateChild("Ground");
            });
        }
        const std::string elements = TW_TerrainManagerHD::ElementsName(kZone);
        engine::Templates::Unregister(elements);
        engine::Templates::Register(elements, [](SceneObject& root) {
            SceneObject& airport = root.CreateChild("LIBG");
            airport.AddComponent<TargetTag>().Name = "LIBG";
            SceneObject& aid = airport.CreateChild("ILS_A");
            // The aid gets its ID while its object is inactive, so code that runs on activation
            // already finds the ID set.
            aid.SetActive(false);
            aid.AddComponent<TW_ILS>().ILS_ID = "LIBG_0_ILS_A";
            aid.SetActive(true);
        });
        engine::Templates::Register("Extra/Box", [](SceneObject&) {});
    }
    void TearDown() override {
        // The next world registers the real zone again.
        for (int n = 1; n <= 25; ++n) engine::Templates::Unregister(TW_TerrainManagerHD::PieceName(kZone, n));
        engine::Templates::Unregister(TW_TerrainManagerHD::ElementsName(kZone));
        engine::Templates::Unregister("Extra/Box");
        // The aid registry is static and outlives the world, so leftovers would show up in the
        // next test's lookups.
        TW_ILS::AllILSs.clear();
    }
    void Build() {
        w.Build();
        hd = &TW_TerrainManagerHD::Create(w.wm->sceneObject());
        w.wm->TerrainManagerHD.Reset(hd);
    }
    // Entry 1 must be the zone that kZone names: the tests take coordinates from here but build
    // piece and element names from kZone.
    const TW_ZoneHD& Zone() const { return TW_Main::ZoneHDs[1]; }
};

TEST_F(HighDetailTerrainTest, PiecesLoadOneAFrameThenTheElementSetAndItsTargetsExtraObjects) {
    Build();
    FakeZone();
    // A level that asks for one extra object at LIBG.
    SceneObject& levelObject = w.rt.CreateObject("Level");
    Level& level = levelObject.AddComponent<Level>();
    // The first "LIBG" has to match the TargetTag name in the fake element set, since the extra
    // object appears only with that target. The last argument is the name the test searches for.
    level.worldAdditionalObjects.push_back(std::make_shared<TW_AdditionalLevelObject>(
        "LIBG", false, Vec3(5, 0, 10), Vec3(0), "Extra/Box", false, 0, false, "ExtraAtLIBG"));
    Progress progress;
    // LoadWorld is called on hd directly here, so the coordinate and the zone are set by hand
    // beforehand.
    w.wm->CurrentLatitude = Zone().Latitude;
    w.wm->CurrentLongitude = Zone().Longitude;
    w.wm->CurrentZoneHD = &Zone();
    hd->LoadWorld(&progress);
    EXPECT_TRUE(hd->IsLoading());
    // One frame loads one piece of 25, so the progress value is 1/25 = 0.04.
    w.rt.Frame(0.02f);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "tworld/HD/LIBG_HD/Terrain01");
    ASSERT_EQ(progress.values.size(), 1u);
    EXPECT_FLOAT_EQ(progress.values[0], 0.04f);
    // With the first frame this makes 25 pieces, yet the load still counts as running because the
    // element set takes a frame of its own.
    for (int i = 0; i < 24; ++i) w.rt.Frame(0.02f);
    ASSERT_EQ(asked.size(), 25u);
    EXPECT_EQ(asked[9], "tworld/HD/LIBG_HD/Terrain10");
    EXPECT_EQ(asked[24], "tworld/HD/LIBG_HD/Terrain25");
    EXPECT_EQ(progress.completed, 0);
    EXPECT_TRUE(hd->IsLoading());

    w.rt.Frame(0.02f);  // the element frame
    EXPECT_FALSE(hd->IsLoading());
    EXPECT_TRUE(hd->Loaded);
    EXPECT_EQ(progress.completed, 1);
    EXPECT_EQ(progress.valuesAtCompletion, 25) << "no progress of its own";
    EXPECT_EQ(hd->HDTerrains.size(), 25u);
    ASSERT_EQ(hd->HDElements->children().size(), 1u);
    EXPECT_NE(w.rt.Find("ExtraAtLIBG"), nullptr) << "the named target's extra object";

    // No floating origin: the vehicle's place on the plane gives its coordinate.
    w.vehicle->transform().SetPosition(Vec3(hd->m_per_deg_lon * 0.1f, 300, -hd->m_per_deg_lat * 0.05f));
    // This frame turns the position into coordinates: x is east and z is north, so the offsets
    // read back as +0.1 degrees of longitude and -0.05 degrees of latitude.
    w.rt.Frame(0.02f);
    EXPECT_NEAR(w.wm->CurrentLongitude, Zone().Longitude + 0.1f, 1e-4f);
    EXPECT_NEAR(w.wm->CurrentLatitude, Zone().Latitude - 0.05f, 1e-4f);
    Master::SetReplay(true);
    // The plane's origin would give the zone's own longitude, so a reading that stays 0.1 higher
    // shows the update was held back.
    w.vehicle->transform().SetPosition(Vec3(0, 300, 0));
    w.rt.Frame(0.02f);
    EXPECT_NEAR(w.wm->CurrentLongitude, Zone().Longitude + 0.1f, 1e-4f) << "a replay changes nothing";
    // The replay flag is static and would carry over into later tests.
    Master::SetReplay(false);

    hd->Unload();
    w.rt.Frame(0.02f);
    EXPECT_TRUE(hd->HDTerrains.empty());
    EXPECT_TRUE(hd->HDElements->children().empty());
    EXPECT_EQ(w.rt.Find("Ground"), nullptr);
    EXPECT_FALSE(hd->sceneObject().activeSelf());
}

TEST_F(HighDetailTerrainTest, AMissingPieceIsLoggedSkippedAndTheLoadFinishes) {
    Build();
    FakeZone(7);
    w.LoadAt(Zone().Latitude, Zone().Longitude);
    ASSERT_EQ(w.wm->TerrainMode, TW_TerrainMode::HD);
    // Twenty-five piece frames and one element frame fit into 30; the cap makes a stalled load
    // fail the checks below instead of looping forever.
    for (int i = 0; i < 30 && hd->IsLoading(); ++i) w.rt.Frame(0.02f);
    EXPECT_FALSE(w.wm->IsLoading());
    EXPECT_TRUE(hd->Loaded);
    EXPECT_EQ(hd->HDTerrains.size(), 24u);
    EXPECT_EQ(asked.size(), 24u);
}

TEST_F(HighDetailTerrainTest, ShippedZoneHasGroundRunwayTargetAndDockPoints) {
    // The generated pieces and the zone's element lines of the data folder.
    engine::Resources::SetRoot(ONDAVAR_DATA_DIR);
    Build();
    w.LoadAt(Zone().Latitude, Zone().Longitude);
    for (int i = 0; i < 30 && hd->IsLoading(); ++i) w.rt.Frame(0.02f);
    ASSERT_TRUE(hd->Loaded);
    // Ground everywhere in the zone, over land and sea.
    for (float x : {-44000.0f, -20000.0f, 0.0f, 20000.0f, 44000.0f})
        for (float z : {-44000.0f, 0.0f, 44000.0f}) {
            auto g = TW_WorldManager::GroundHeight(x, z);
            ASSERT_TRUE(g) << x << "," << z;
            EXPECT_TRUE(std::isfinite(*g));
        }
    // The runway is level along its length.
    const TW_ZoneElement* runway = nullptr;
    const auto elements = TW_ZoneHDTemplates::Elements(kZone);
    // With several targets the last one wins. The pointer refers into elements, which must
    // therefore outlive it.
    for (const auto& e : elements)
        if (e.kind == TW_ZoneElement::Kind::Target) runway = &e;
    ASSERT_NE(runway, nullptr);
    const Vec3 centre = TW_ZoneHDTemplates::PlanePosition(Zone(), runway->latitude, runway->longitude);
    // The heading runs clockwise from north: 0 gives (0, 0, 1) and 90 gives (1, 0, 0).
    const Vec3 along(std::sin(runway->heading * engine::kDeg2Rad), 0, std::cos(runway->heading * engine::kDeg2Rad));
    const float h0 = TW_WorldManager::GroundHeight(centre.x, centre.z).value_or(-1);
    EXPECT_GT(h0, 0);
    for (float d : {-1500.0f, -700.0f, 700.0f, 1500.0f}) {
        const Vec3 p = centre + along * d;
        // The fallback of -100 lies far from the -1 used for h0, so missing ground fails even when
        // the centre has none either.
        EXPECT_NEAR(TW_WorldManager::GroundHeight(p.x, p.z).value_or(-100), h0, 1.0f) << d;
    }
    // The airport's runway surfaces sit on that ground as soon as the load is done.
    SceneObject* airport = w.rt.Find("LIBG");
    ASSERT_NE(airport, nullptr);
    EXPECT_NEAR(airport->transform().position().y, h0, 1.0f);
    // Three dock points on pier decks over the water of a basin.
    for (const char* name : {"DK1", "DK2", "DK3"}) {
        SceneObject* dock = w.rt.Find(name);
        ASSERT_NE(dock, nullptr) << name;
        const Vec3 p = dock->transform().position();
        EXPECT_NEAR(p.y, TW_ZoneElement::PierDeck, 1e-3f) << name;
        const Vec3 side = dock->transform().right() * 15.0f;
        engine::RaycastHit hit;
        // The ray starts 50 m above the deck and is 200 m long, so it reaches 150 m below it. The
        // mask 0x8000 is bit 15, which limits hits to layer 15.
        ASSERT_TRUE(engine::Physics::Raycast(p + side + Vec3(0, 50, 0), engine::Vec3s::down, hit, 200, 0x8000)) << name;
        EXPECT_LT(hit.point.y, -5) << name << ": the berth beside it is deep water";
    }
}

TEST(ZoneElementLines, ReadKindsAndRefuseWhatTheyCannotRead) {
    engine::Log::SetQuiet(true);
    auto dock = TW_ZoneElement::Parse("dock;DK1;40.5;17.2;205;0;0");
    ASSERT_TRUE(dock);
    EXPECT_EQ(dock->kind, TW_ZoneElement::Kind::Dock);
    EXPECT_EQ(dock->name, "DK1");
    EXPECT_FLOAT_EQ(dock->heading, 205);
    // The leading blank and the trailing carriage return, as CRLF line ends leave behind, must not
    // spoil the first or last field.
    auto pier = TW_ZoneElement::Parse(" pier;P1;40.5;17.2;205;420;28\r");
    ASSERT_TRUE(pier);
    EXPECT_FLOAT_EQ(pier->length, 420);
    // The lines cover a comment, an empty line, an unknown kind, an empty name, a latitude beyond
    // 90, text for a number, a negative length and too few fields. The nan case matters because a
    // plain "less than zero" test is false for it.
    for (const char* bad : {"# a comment", "", "tower;T;40;17", "dock;;40;17", "dock;DK1;91;17", "dock;DK1;40;x",
                            "pier;P;40;17;0;-5;2", "pier;P;40;17;0;nan;2", "dock;DK1;40"})
        EXPECT_FALSE(TW_ZoneElement::Parse(bad)) << bad;
    engine::Log::SetQuiet(false);
}

struct StaticTerrainTest : ::testing::Test {
    World w;
    TW_TerrainManagerStatic* fixed = nullptr;
    int fades = 0;
    void SetUp() override {
        w.Build();
        SceneObject& scene = w.rt.CreateObject("StaticScene");
        fixed = &scene.AddComponent<TW_TerrainManagerStatic>();
        fixed->StaticLatitude_ = 40;
        fixed->StaticLongitude_ = 10;
        w.wm->TerrainManagerStatic.Reset(fixed);
    }
};

TEST_F(StaticTerrainTest, LoadsAtOnceAtItsCoordinateAndPlacesOnTheLocalPlane) {
    Progress progress;
    // The requested coordinate differs from the scene's on purpose: the plane's origin still lies
    // at 40, 10.
    w.wm->LoadWorld(55, -3);
    EXPECT_EQ(w.wm->TerrainMode, TW_TerrainMode::Static);
    EXPECT_TRUE(fixed->Loaded);
    EXPECT_FALSE(w.wm->IsLoading());
    EXPECT_EQ(w.wm->WorldPositionFromCoords(40, 10), Vec3(0));
    // A degree of longitude shrinks with the cosine of the latitude: about 111.13 km times 0.766
    // at 40 degrees.
    EXPECT_NEAR(w.wm->WorldPositionFromCoords(40, 11).x, 85133, 1);
    fixed->LoadWorld(&progress);
    EXPECT_EQ(progress.completed, 1);
    EXPECT_TRUE(progress.values.empty());
}

TEST_F(StaticTerrainTest, LeavingTheInnerSquareStartsOneFadeAndTurnsBackAtBlack) {
    Manager& fader = w.rt.CreateObject("Manager").AddComponent<Manager>();
    w.wm->LoadWorld(40, 10);
    // The low edges belong to the square, the high ones do not.
    w.vehicle->transform().SetPosition(Vec3(-62500, 500, -62500));
    // Yaw 90 faces east, which is away from the centre once the vehicle stands at the eastern
    // edge, so the final check needs a real turn.
    w.vehicle->transform().SetEulerAngles(Vec3(0, 90, 0));
    w.wm->FixedUpdate();
    EXPECT_FALSE(fixed->fading);
    w.vehicle->transform().SetPosition(Vec3(62500, 500, 100));
    w.wm->FixedUpdate();
    EXPECT_TRUE(fixed->fading);
    EXPECT_EQ(fader.messageTarget, "FadeEnd");
    // Emptying the name reveals a second fade, which would write it again; it is put back
    // afterwards for the running fade to use at black.
    fader.messageTarget.clear();
    w.wm->FixedUpdate();
    EXPECT_TRUE(fader.messageTarget.empty()) << "no second fade while one runs";
    fader.messageTarget = "FadeEnd";
    for (int i = 0; i < 600 && fixed->fading; ++i) w.rt.Frame(0.02f);
    EXPECT_FALSE(fixed->fading);
    // At black the vehicle looks at the scene centre, level.
    const Vec3 forward = w.vehicle->transform().forward();
    // The expected direction is the centre minus the position (62500, 500, 100), with the height
    // left out to keep it level.
    EXPECT_NEAR(engine::Distance(forward, engine::Normalize(Vec3(-62500, 0, -100))), 0, 1e-3f);
}

}  // namespace
