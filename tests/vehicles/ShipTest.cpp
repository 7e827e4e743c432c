// The floating vehicles in fixed steps over the scene weather's waves, driven through the input
// hub: buoyancy, engine orders and the rudder, damage and mooring.
#include <gtest/gtest.h>

#include <cmath>

#include "ShipFixture.h"
#include "cockpit/ControlPanelManager.h"
#include "core/steps/LevelStep_Dock.h"
#include "core/steps/LevelStep_Undock.h"
#include "missions/Rope.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/ParticleSystem.h"
#include "vehicles/FloatableBox.h"

using engine::Vec3;

// The box measures 2 x 2 x 4 m, or 16 cubic metres, and totalVolume counts 1000 to each of them,
// hence 16000. Force is in the same unit: half under water it is 8000.
TEST(FloatableBox, DisplacesTheWaterOfItsWetCells) {
    SeaWorld w(StillSea());
    struct Case {
        const char* what;
        float height;  // of the box centre
        float subdivision;
        float force;   // share of the total volume
        // Half under, the wet part reaches from -1 to 0 in the box's own frame, so its mean height
        // is -0.5. Fully under, the samples lie evenly around the centre and the mean is 0.
        float pointY;  // node-local mean height of the wet samples
    } cases[] = {
        {"above the sea", 2, 4, 0, 0},
        {"under the sea", -2, 4, 1, 0},
        {"half under", 0, 4, 0.5f, -0.5f},
        {"no samples", -2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        engine::SceneObject& o = w.rt.CreateObject("Box");
        // Placed away from the origin in x and z, so that an application point given in world
        // coordinates would fail the check of x against 0.
        o.transform().SetPosition(Vec3(3, c.height, 7));
        auto& box = o.AddComponent<FloatableBox>();
        box.Size = Vec3(2, 2, 4);
        // Both quality tiers get the same value, which makes the result independent of the tier
        // the test runs under.
        box.Subdivision = box.SubdivisionLow = c.subdivision;
        box.Awake();  // the volumes as the template's box gets them
        box.Calculate();
        EXPECT_FLOAT_EQ(box.totalVolume(), 16000) << c.what;
        EXPECT_FLOAT_EQ(box.Force, c.force * 16000) << c.what;
        // With no wet sample there is no mean to take, so the point is checked only when there is
        // a force. This covers the box in the air and the one with a subdivision of 0.
        if (box.Force > 0) {
            EXPECT_NEAR(box.ForceApplicationPosition.y, c.pointY, 1e-5f) << c.what;
            EXPECT_NEAR(box.ForceApplicationPosition.x, 0, 1e-5f) << c.what;
        }
    }
}

TEST(FloatableBox, FollowsTheWavesAndTheQualityTier) {
    SeaWorld w(HeavySea());
    engine::SceneObject& o = w.rt.CreateObject("Box");
    auto& box = o.AddComponent<FloatableBox>();
    // Either value is accepted, because the tier in force decides which of the two is taken.
    EXPECT_TRUE(box.subdivision == box.Subdivision || box.subdivision == box.SubdivisionLow);
    // Small against the waves, so that the box is wholly wet or wholly dry at the two places
    // below.
    box.Size = Vec3(0.1f);
    // A small box at 0.5 m is wet under a crest and dry over a trough of the same sea.
    const SeaWaves sea = HeavySea();
    o.transform().SetPosition(Vec3(std::acos(0.0f), 0.5f, 0));  // sin(x) = 1 at t = 0
    // Sea and time are passed in, so the result does not hang on the world's clock.
    box.Calculate(sea, 0);
    EXPECT_GT(box.Force, 0);
    // Here sin(x) = -1. Box, height and time are unchanged, so only the wave's shape can make the
    // difference.
    o.transform().SetPosition(Vec3(-std::acos(0.0f), 0.5f, 0));
    box.Calculate(sea, 0);
    EXPECT_EQ(box.Force, 0);
}

TEST(Ship, TheDestroyerFloatsAtItsWaterlineAndRidesTheSea) {
    SeaWorld w(CalmSea());
    AircraftShip& ship = w.Launch("TIRNA");
    // Steps the world and returns the lowest and highest position of the ship. The start values
    // lie far outside any real height, so the first step replaces both.
    auto heave = [&](float seconds) {
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < static_cast<int>(seconds / w.kStep); ++i) {
            w.Frames(1);
            lo = std::min(lo, SeaWorld::Height(ship));
            hi = std::max(hi, SeaWorld::Height(ship));
        }
        return std::pair{lo, hi};
    };
    heave(30);  // settles
    auto [calmLo, calmHi] = heave(20);
    // The middle of the range is compared, not a single height, as the ship goes on heaving with
    // the waves.
    EXPECT_NEAR((calmLo + calmHi) / 2, 0, 0.5f) << "at its draught";
    EXPECT_LT(engine::Magnitude(Vec3(ship.transform().position().x, 0, ship.transform().position().z)), 1)
        << "at rest it stays where it was";
    // Euler angles run from 0 to 360, so a slight tilt the other way reads as 359°. DeltaAngle
    // turns that into one degree.
    EXPECT_LT(std::fabs(engine::DeltaAngle(ship.transform().eulerAngles().x, 0)), 2);
    EXPECT_LT(std::fabs(engine::DeltaAngle(ship.transform().eulerAngles().z, 0)), 2);
    // The sea changes under the same ship. The ten seconds after it are run but not measured, so
    // that the change itself does not count as heave.
    SeaWorld::Sea(HeavySea());
    heave(10);
    auto [heavyLo, heavyHi] = heave(20);
    EXPECT_GT(heavyHi - heavyLo, calmHi - calmLo) << "a heavy sea heaves it more";
    EXPECT_NEAR((heavyLo + heavyHi) / 2, 0, 1);
}

namespace {
// Wraps at 360°, so two headings must be compared with DeltaAngle and not by subtraction.
float Yaw(const AircraftShip& s) { return s.transform().eulerAngles().y; }
// The yaw rate in degrees a second over a second of fixed steps.
float TurnRate(SeaWorld& w, AircraftShip& s) {
    // Positive when the heading grows, that is to starboard. The result is right only while the
    // ship turns less than 180° in the second.
    const float before = Yaw(s);
    w.Seconds(1);
    return engine::DeltaAngle(before, Yaw(s));
}
}  // namespace

TEST(Ship, EveryHullFloatsUprightAtItsWaterlineInWaves) {
    struct Case {
        const char* id;
        float draughtTolerance;  // m
    } ships[] = {{"BRAMEL", 1}, {"LINDORMA", 1}, {"LINDORMALOW", 1}, {"ZODIAC", 0.25f}};
    for (const Case& c : ships) {
        SeaWorld w(HeavySea());
        AircraftShip& ship = w.Launch(c.id);
        float lo = 1e9f, hi = -1e9f, tilt = 0;
        // Forty seconds at 50 steps a second, of which the first twenty only let the hull settle
        // and are left out of the figures.
        for (int i = 0; i < 40 * 50; ++i) {
            w.Frames(1);
            if (i < 20 * 50) continue;
            lo = std::min(lo, SeaWorld::Height(ship));
            hi = std::max(hi, SeaWorld::Height(ship));
            const Vec3 e = ship.transform().eulerAngles();
            // Keeps the worst of pitch and roll over the whole measured time, so a single deep
            // roll is enough to fail.
            tilt = std::max({tilt, std::fabs(engine::DeltaAngle(e.x, 0)), std::fabs(engine::DeltaAngle(e.z, 0))});
        }
        EXPECT_NEAR((lo + hi) / 2, 0, c.draughtTolerance) << c.id;
        EXPECT_LT(tilt, 10) << c.id << " stays upright";
    }
}

TEST(Ship, FullAheadAndFullRightRudderTurnAFullCircle) {
    SeaWorld w(CalmSea());
    AircraftShip& ship = w.Launch("TIRNA");
    w.Seconds(5);
    w.Throttle(1);
    w.Seconds(40);
    EXPECT_GT(ship.Velocita, 12) << "under way at full ahead";
    // Taken as the rudder goes over, with the ship already at speed, so that the circle is
    // measured from its first point.
    const Vec3 start = ship.transform().position();
    w.hub->Rudder = 1;
    float turned = 0, last = Yaw(ship), farthest = 0;
    int steps = 0;
    // The limit on steps ends the loop if the ship never comes round; the checks below then report
    // it.
    while (turned < 360 && steps < 200 * 50) {
        w.Frames(1);
        ++steps;
        // Adds up the small signed change of each step. The heading alone would jump back to 0 at
        // the end of the circle, and a swing to port takes away from the sum.
        turned += engine::DeltaAngle(last, Yaw(ship));
        last = Yaw(ship);
        // The greatest distance from the start is roughly the circle's diameter, which gives the
        // later checks their scale: ending within a quarter of it means the circle has closed.
        farthest = std::max(farthest, engine::Distance(start, ship.transform().position()));
    }
    EXPECT_GE(turned, 360) << "right rudder turns to starboard, the heading growing";
    EXPECT_LT(steps * w.kStep, 200);
    EXPECT_LT(engine::Distance(start, ship.transform().position()), 0.25f * farthest) << "back near the start";
    EXPECT_GT(farthest, 150) << "a destroyer's circle, not a spin";
    EXPECT_NEAR(SeaWorld::Height(ship), 0, 1);
}

TEST(Ship, FullAsternPushesWithHalfThrustAndReversesTheRudder) {
    // Returns the speed along the bow after two seconds under the order and hands the turn rate
    // back through the reference. Each call builds its own world, so the run astern inherits
    // nothing from the run ahead.
    auto speedAfter = [](float order, float& rateAhead) {
        SeaWorld w(StillSea());
        AircraftShip& ship = w.Launch("TIRNA");
        w.Seconds(3);
        w.Throttle(order);
        w.Seconds(2);
        // Read early, while the speed still mostly reflects the push: half the thrust then shows
        // as about half the speed. Going astern it is negative.
        const float v = engine::Dot(SeaWorld::Body(ship).velocity(), ship.transform().forward());
        // Time to gather way before the rudder goes over, and three seconds more for the turn to
        // build up before its rate is taken.
        w.Seconds(20);
        w.hub->Rudder = 1;
        w.Seconds(3);
        rateAhead = TurnRate(w, ship);
        return v;
    };
    float rateAhead = 0, rateAstern = 0;
    const float ahead = speedAfter(1, rateAhead), astern = speedAfter(-1, rateAstern);
    EXPECT_GT(ahead, 0);
    EXPECT_LT(astern, 0);
    EXPECT_NEAR(-astern / ahead, 0.5f, 0.05f);
    EXPECT_GT(rateAhead, 0) << "turning to starboard going ahead";
    EXPECT_LT(rateAstern, 0) << "and the other way going astern";
}

TEST(Ship, TheSpraysFollowTheSpeedAndTheWayTheShipGoes) {
    SeaWorld w(StillSea());
    AircraftShip& ship = w.Launch("TIRNA");
    w.Seconds(1);
    EXPECT_FALSE(ship.waterSpume1->isPlaying()) << "at rest";
    // The ship is launched with heading 0, so +z is ahead and -z astern.
    SeaWorld::Body(ship).SetVelocity(Vec3(0, 0, 10));
    w.Frames(1);
    EXPECT_TRUE(ship.waterSpume1->isPlaying());
    EXPECT_TRUE(ship.frontSpume1->isPlaying());
    // The hull spray's upper count follows the speed one to one, 10 at 10 m/s, within the little
    // speed the step may take away.
    EXPECT_NEAR(ship.hullSpray.count.max, 10, 0.5f);
    EXPECT_NEAR(ship.bowSpray.startSpeed.max, 5, 1e-4f) << "the bow spray's speed is capped";
    EXPECT_NEAR(ship.frontSpume1->transform().position().y, 0.2f, 1e-4f);
    SeaWorld::Body(ship).SetVelocity(Vec3(0, 0, -10));
    w.Frames(1);
    EXPECT_EQ(ship.bowSpray.count.max, 0) << "going astern the bow throws at most one particle";
}

// ---- Damage ----

namespace {
// Builds the collision the physics would report, with one contact at the given point. The other
// object must have its collider before the call.
engine::Collision Hit(engine::SceneObject& other, const Vec3& at) {
    engine::Collision c;
    c.collider = other.GetComponent<engine::Collider>();
    engine::ContactPoint p;
    p.point = at;
    c.contacts.push_back(p);
    return c;
}
}  // namespace

TEST(Ship, HardHitsAndTenSecondsOfScrapingEndTheLevel) {
    struct Case {
        const char* what;
        float speed;
        const char* tag;
        bool ends;
    } hits[] = {
        {"6 m/s", 6, "Untagged", false},
        {"6.01 m/s", 6.01f, "Untagged", true},
        {"the rope's own segment", 6.01f, "Radar", false},
        {"a marker", 20, "Trajectory", false},
    };
    for (const Case& c : hits) {
        SeaWorld w(StillSea());
        AircraftShip& ship = w.Launch("TIRNA");
        w.Frames(1);
        engine::SceneObject& pier = w.rt.CreateObject("Pier");
        pier.SetTag(c.tag);
        pier.AddComponent<engine::BoxCollider>();
        // Written after the frame, with no step between this and the hit, so the handler sees
        // exactly the table's speed.
        ship.Velocita = c.speed;
        ship.OnCollisionEnter(Hit(pier, Vec3(3, 1, 60)));
        EXPECT_EQ(w.Ended(), c.ends) << c.what;
        const bool real = std::string(c.tag) == "Untagged";
        if (c.ends) continue;
        // A real hit below the limit still leaves a mark: the flare plays at the contact point,
        // here 60 m along z. An exempt object must not set it off.
        EXPECT_EQ(ship.flare->isPlaying(), real) << c.what;
        if (real) {
            EXPECT_NEAR(ship.flare->transform().position().z, 60, 1e-3f);
        }
    }

    SeaWorld w(StillSea());
    AircraftShip& ship = w.Launch("TIRNA");
    w.Frames(1);
    engine::SceneObject& rock = w.rt.CreateObject("Rock");
    rock.AddComponent<engine::BoxCollider>();
    engine::SceneObject& rope = w.rt.CreateObject("RopeSegment");
    rope.SetTag("Radar");
    rope.AddComponent<engine::BoxCollider>();
    // A thousand steps are twenty seconds at 50 steps a second, twice the limit, yet nothing may
    // add up.
    for (int i = 0; i < 1000; ++i) ship.OnCollisionStay(Hit(rope, Vec3(0)));
    EXPECT_EQ(ship.damages, 0) << "the rope never scrapes";
    // One step short of the limit. The first contact with the rock brings the sum to ten seconds,
    // which is still allowed, and the second takes it over.
    ship.damages = AircraftShip::kScrapeLimit - w.kStep;
    ship.OnCollisionStay(Hit(rock, Vec3(0)));
    EXPECT_FALSE(w.Ended()) << "ten seconds in all";
    ship.OnCollisionStay(Hit(rock, Vec3(0)));
    EXPECT_TRUE(w.Ended()) << "the next scraping step";
}

// ---- Mooring ----


namespace {
// A pier beside the destroyer's rope with its dock point, and the mooring button of the panel.
struct Harbour {
    engine::SceneObject* dock = nullptr;
    engine::SceneObject* button = nullptr;
    explicit Harbour(SeaWorld& w, const Vec3& at) {
        engine::SceneObject& pier = w.rt.CreateObject("Pier");
        pier.transform().SetPosition(at);
        dock = &pier.CreateChild("DK_Pier1");
        auto& c = dock->AddComponent<engine::BoxCollider>();
        c.SetSize(Vec3(2));
        // A trigger, so that the dock point can be noticed by the rope without pushing against the
        // ship.
        c.SetTrigger(true);
        engine::SceneObject& panel = w.rt.CreateObject("ControlPanel");
        button = &panel.CreateChild("Dock");
        // Added last, when the "Dock" child it works with already exists.
        panel.AddComponent<ControlPanelManager>();
    }
};
void Steps(SeaWorld& w, LevelStep& step, float seconds) {
    // Adding a half rounds to the nearest step. Plain truncation could lose one when the division
    // comes out just under a whole number.
    for (int i = 0; i < static_cast<int>(seconds / w.kStep + 0.5f); ++i) {
        w.Frames(1);
        // Looked at anew after each frame, so a step that is no longer the level's current one
        // gets no further updates.
        if (w.level->CurrentStep == &step) step.Update();
    }
}
}  // namespace

TEST(Ship, MooringAtADockPointAndCastingOff) {
    SeaWorld w(CalmSea());
    AircraftShip& ship = w.Launch("TIRNA");
    Harbour harbour(w, Vec3(18, 3, 66));  // abreast of the rope's node, 14 m off
    LevelStep_Dock dock;
    w.level->CurrentStep = &dock;
    // SetDock works as a toggle: it moors when a dock point is in reach, casts off when moored and
    // does nothing when neither holds.
    w.hub->SetDock();
    EXPECT_FALSE(ship.Docked) << "no dock point in reach yet";
    // Lets the physics report the overlap of rope and dock point, which is what makes the rope
    // Dockable.
    w.Frames(2);
    ASSERT_TRUE(ship.DockRope->Dockable);
    EXPECT_TRUE(harbour.button->activeSelf()) << "the mooring control shows in a mooring step in reach";

    w.hub->SetDock();
    EXPECT_TRUE(ship.Docked);
    ASSERT_TRUE(ship.DockRope->Moored());
    // This tag is the one the ship's collision handlers pass over, so the rope that holds the ship
    // cannot damage it.
    for (auto& seg : ship.DockRope->SegmentObjects()) EXPECT_EQ(seg->tag(), "Radar");
    // The rope gets a tenth more than the distance at the moment of mooring: over 14 m it would be
    // 15.4 m.
    const float held = 1.1f * engine::Distance(ship.DockRope->transform().position(), harbour.dock->transform().position());
    EXPECT_NEAR(ship.DockRope->MooringSpring()->minDistance(), held, 0.01f);
    Steps(w, dock, 1);
    EXPECT_FALSE(harbour.button->activeSelf()) << "moored: nothing more to do in this step";
    w.hub->SetDock();  // cast off
    EXPECT_FALSE(ship.Docked);
    // Two seconds cast off would be enough by themselves if the step counted all time. It keeps
    // the one second already moored and adds nothing to it.
    Steps(w, dock, 2);
    EXPECT_FALSE(dock.Accomplished) << "only the time moored counts";
    // Gives the rope time to find the dock point again after casting off.
    w.Frames(2);
    w.hub->SetDock();
    ASSERT_TRUE(ship.Docked);
    Steps(w, dock, 1.1f);
    EXPECT_TRUE(dock.Accomplished) << "1 s and 1.1 s moored make the two seconds";

    // Held by the rope: full ahead does not take the ship away (measured from this mooring's own
    // length: the ship drifted a little while it was cast off).
    w.Throttle(1);
    const float moored = ship.DockRope->MooringSpring()->minDistance();
    w.Seconds(20);
    // The five metres allow for the stretch of the spring under full thrust.
    EXPECT_LT(engine::Distance(ship.DockRope->transform().position(), harbour.dock->transform().position()), moored + 5);
    w.Throttle(0);

    LevelStep_Undock undock;
    // The same button now has the opposite condition: in a mooring step it shows while the ship is
    // free, in this one while it is moored.
    w.level->CurrentStep = &undock;
    w.Frames(1);
    EXPECT_TRUE(harbour.button->activeSelf()) << "moored in an unmooring step";
    w.hub->SetDock();
    EXPECT_FALSE(ship.Docked);
    EXPECT_FALSE(ship.DockRope->Moored());
    Steps(w, undock, 2.1f);
    EXPECT_TRUE(undock.Accomplished);
    // The search covers the whole scene, so it also finds segments that no longer hang on the
    // rope.
    EXPECT_TRUE(w.rt.FindObjectsWithTag("Radar").empty()) << "the rope's segments are gone";
}
