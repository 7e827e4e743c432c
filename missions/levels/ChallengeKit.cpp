// The shared world and step rows of the challenges and special scenes.
#include "missions/levels/ChallengeKit.h"

#include "core/GroundProbe.h"
#include "core/Level.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_FreeFlight.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "core/steps/LevelStep_TakeOffCarrier.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "missions/levels/MissionPattern.h"
#include "vehicles/Aircraft.h"
#include "world/TW_AirportTemplate.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"

namespace ChallengeKit {

using M = MissionMessage;

namespace {
// Building blocks that challenge levels combine: loading the world, resetting the start state,
// making step rows, and placing the aircraft or a marker for an airport. A base is a string,
// either kCarrier or an airport's ident, and the functions that take one branch on it to choose
// between carrier and airfield. AsternOfCarrier() and AirportStandIn() read objects that must
// exist by then, and log a warning and change nothing when these are missing.
constexpr float kAsternDistance = 5000, kAsternSide = 800, kAsternHeight = 400;  // m
// Matches the side offset: 800 m to the right over 5000 m astern is an angle of about 9.1°, so
// turning 9° left points the nose at the carrier.
constexpr float kAsternTurn = 9;  // degrees left of the carrier's course
}  // namespace

// A carrier has no airport to load the world around, so it gets the default one, as does an empty
// base. Init() runs before DefaultAirport is read.
bool LoadWorld(Level& level, const std::string& base) {
    TW_Main::Init();
    return MissionPattern::LoadWorldAtAirport(level, base.empty() || base == kCarrier ? TW_Main::DefaultAirport : base);
}

// AsternOfCarrier() takes its speed from StartSpeed, so a level that uses both for a moving start
// must set the speed after this call.
void GroundStart(Level& level) {
    level.RandomStart = false;
    level.StartSpeed = 0;
    level.StartPotenza = 0;
    level.StartCarrello = eGearState::DOWN;
}

// The airfield row also names a "TakeoffTag" at the base, the same name AirportStandIn() gives to
// its child object.
MissionRow TakeOff(const std::string& base) {
    if (base == kCarrier)
        return MissionRow::Of<LevelStep_TakeOffCarrier>(kCarrier).Object("Carrier").Distance(1000)
            .Briefing("msg_takeoffcarrier").Message(M::Key("msg_takeoffcarrier"));
    return MissionRow::Of<LevelStep_TakeOff>(base).Distance(1000).Briefing("msg_takeoffairbase")
        .Message(M::Key("msg_takeoffairbase")).TakeOffFrom(base, "TakeoffTag");
}

std::vector<MissionRow> FlyAndLandAirport(const std::string& airport) {
    return {
        MissionRow::Of<LevelStep_FlyTo>(airport).Distance(5000).Briefing("msg_flytoairbase")
            .Message(M::Key("msg_flytoairbase")).Audio("flyairbase"),
        MissionRows::LandOnAirbase(airport),
    };
}

// Only an exact kCarrier selects the carrier rows; other text is passed on as an airport. The
// carrier's fly-to distance is 3000 m against 5000 m for an airport.
std::vector<MissionRow> FlyAndLand(const std::string& base) {
    if (base != kCarrier) return FlyAndLandAirport(base);
    return {
        MissionRow::Of<LevelStep_FlyTo>(kCarrier).Object("Carrier").Distance(3000).Briefing("msg_flytocarrier")
            .Message(M::Key("msg_flytocarrier")).Audio("flycarrier"),
        MissionRows::LandOnCarrier(kCarrier),
    };
}

MissionRow FreeFlight(const std::string& target, const std::string& key) {
    return MissionRow::Of<LevelStep_FreeFlight>(target).Briefing(key).Message(M::Key(key));
}

void AsternOfCarrier(Level& level, bool moving) {
    Aircraft* a = level.ActiveAircraft.get();
    engine::SceneObject* carrier = level.ActiveCarrier.get();
    if (!a || !carrier) {
        engine::Log::Warning("Level: no carrier to start astern of");
        return;
    }
    const engine::Transform& c = carrier->transform();
    engine::Vec3 p = c.position() - c.forward() * kAsternDistance + c.right() * kAsternSide;
    float ground = 0;
    // With no ground found below, the 400 m count from height 0.
    if (!GroundProbe::HeightBelow(p.x, p.z, ground)) ground = 0;
    p.y = ground + kAsternHeight;
    a->SetPosition(p);
    a->transform().SetEulerAngles(engine::Vec3(0, c.eulerAngles().y - kAsternTurn, 0));
    if (!moving) return;
    // The velocity follows the new heading, so the rotation must be set before forward() is read
    // here.
    if (engine::Rigidbody* body = a->Body()) body->SetVelocity(a->transform().forward() * level.StartSpeed);
}

// Builds a marker for an airport from its data alone: an object at its coordinates, turned to its
// orientation, with a take-off tag as its child. The marker is created under the parent; the
// result is null when the airport or the world manager is not found.
engine::SceneObject* AirportStandIn(engine::SceneObject& parent, const std::string& name, const std::string& ident,
                                    float side) {
    const auto airport = TW_Main::getAirport(ident);
    const TW_WorldManager* world = TW_WorldManager::instance();
    if (!airport || !world) {
        engine::Log::Warning("Level: no airport \"" + ident + "\" to mark as " + name);
        return nullptr;
    }
    // A length of 0 or less counts as not given and takes the default.
    const float length = airport->Lenght > 0 ? airport->Lenght * TW_AirportTemplate::kFeet : TW_AirportTemplate::kDefaultLength;
    engine::SceneObject& o = parent.CreateChild(name);
    o.transform().SetPosition(world->WorldPositionFromCoords(airport->Latitude, airport->Longitude));
    o.transform().SetEulerAngles(engine::Vec3(0, airport->Orientation, 0));
    engine::SceneObject& tag = o.CreateChild("TakeoffTag");
    // The tag stands half a length from the airport's point, moved sideways by side: a length of
    // 3000 m puts it at 1500. The half turn below makes it face back along the runway, over that
    // point.
    tag.transform().SetLocalPosition(engine::Vec3(side, 0, length / 2));
    tag.transform().SetLocalEulerAngles(engine::Vec3(0, 180, 0));
    return &o;
}

engine::SceneObject* FindOrMark(engine::SceneObject& parent, const std::string& name, const std::string& ident, float side) {
    if (engine::SceneObject* o = engine::Runtime::Current().Find(name)) return o;
    return AirportStandIn(parent, name, ident, side);
}

}  // namespace ChallengeKit
