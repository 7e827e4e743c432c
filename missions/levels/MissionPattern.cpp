// The world, start and handler rules the concrete levels share.
#include "missions/levels/MissionPattern.h"

#include <cmath>
#include <optional>

#include "cockpit/GUIMessage.h"
#include "core/ChallengerRelativePosition.h"
#include "core/Level.h"
#include "core/LevelStep.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/TargetTag.h"
#include "core/steps/LevelStep_Follow.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "missions/TSequencer.h"
#include "missions/TSequencerManager.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Airport.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"
#include "world/water/OceanSurface.h"

std::string MissionPattern::PlayItemAirport() {
    const auto& item = Master::SelectedPlayBox();
    return item ? item->AirportIdent : std::string();
}

// True does not prove that a world exists: with the airport found but no world manager, nothing is
// loaded and the result is still true. Code that goes on to place things has to check for the
// world itself, as AddPlace and PlaceCarrier do.
bool MissionPattern::LoadWorldAtAirport(Level& level, const std::string& ident) {
    TW_Main::Init();
    const TW_Airport* airport = nullptr;
    // The first record of that identifier, as the list holds them.
    for (const auto& candidate : TW_Main::Airports)
        if (candidate && candidate->Ident == ident) {
            airport = candidate.get();
            break;
        }
    if (!airport) {
        level.StartError = "the airport \"" + ident + "\" of this level is not in the world database";
        engine::Log::Error("Level: " + level.StartError);
        return false;
    }
    TW_WorldManager* world = TW_WorldManager::instance();
    if (!world) return true;
    world->LoadWorld(airport->Latitude, airport->Longitude);
    // The loading ends by moving the vehicle to the middle of the world and everything placed
    // among the world's objects with it: the vehicle waits there, so that what the level places
    // by its coordinates stays where it belongs. Starts elsewhere are made at the intro.
    if (Aircraft* a = level.ActiveAircraft.get()) {
        // Uses the coordinates the world holds after LoadWorld and keeps the vehicle's own height,
        // so only x and z change.
        const engine::Vec3 centre = world->WorldPositionFromCoords(world->CurrentLatitude, world->CurrentLongitude);
        a->SetPosition(engine::Vec3(centre.x, a->transform().position().y, centre.z));
    }
    return true;
}

// Pitch and roll are set to 0 along with the new heading. The speed is not touched; PlaceInFlight
// adds that for starts in the air.
void MissionPattern::PlaceAtStartPose(Level& level) {
    Aircraft* a = level.ActiveAircraft.get();
    if (!a) return;
    a->SetPosition(engine::Vec3(level.StartX, level.StartY, level.StartZ));
    a->transform().SetEulerAngles(engine::Vec3(0, level.StartRotationY, 0));
}

void MissionPattern::Moor(Level& level) {
    if (Aircraft* a = level.ActiveAircraft.get()) a->Dock();
}

// An "Ocean" already in the scene is reused, so a second call adds no second sea and the level's
// reference is simply set again.
void MissionPattern::AddSea(Level& level) {
    engine::Runtime& rt = engine::Runtime::Current();
    engine::SceneObject* ocean = rt.Find("Ocean");
    if (!ocean) ocean = &OceanSurface::AddToScene(rt.scene());
    level.Ocean.Reset(ocean);
}

// Has no effect, and logs nothing, when the sea does not exist yet; call it after AddSea. The box
// is switched off for the whole scene, so it no longer stops other objects either.
void MissionPattern::LetShipFloat() {
    if (engine::SceneObject* ocean = engine::Runtime::Current().Find("Ocean"))
        if (auto* box = ocean->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

// TransformPoint turns the offset with the berth, so an offset to the side stays on the same side
// of the pier whatever way the berth faces. On failure the vehicle is left where it was.
bool MissionPattern::BerthStart(Level& level, const std::string& berth) {
    Aircraft* a = level.ActiveAircraft.get();
    engine::SceneObject* dock = engine::Runtime::Current().Find(berth);
    if (!a || !dock) {
        engine::Log::Warning("Level: no berth \"" + berth + "\" to start from");
        return false;
    }
    a->SetPosition(dock->transform().TransformPoint(a->RefuelOffset));
    a->transform().SetEulerAngles(dock->transform().eulerAngles());
    return true;
}

ChallengerRelativePosition MissionPattern::DrawRelativeStart(engine::Random& random, float distanceMin,
                                                             float distanceMax,
                                                             const std::function<float(engine::Random&)>& altitude) {
    // Each draw goes into its own variable because C++ does not fix the order in which call
    // arguments are evaluated; drawn inside the constructor call, the same seed could give
    // different starts.
    const int bearing = random.Range(140, 220);
    const float distance = random.Range(distanceMin, distanceMax);
    const int offset = random.Range(-20, 20);
    // Without an altitude function the height is 0 and no further number is drawn.
    const float height = altitude ? altitude(random) : 0;
    return ChallengerRelativePosition(true, static_cast<float>(bearing), distance, static_cast<float>(offset), height);
}

bool MissionPattern::RelativeRandomStart(Level& level, const std::string& reference, float distanceMin,
                                         float distanceMax, const std::function<float(engine::Random&)>& altitude) {
    // The reference is looked up before anything is drawn, so a failed call leaves the global
    // random source as it was.
    engine::SceneObject* ref = engine::Runtime::Current().Find(reference);
    if (!ref) {
        engine::Log::Warning("Level: no reference object \"" + reference + "\" for the random start");
        return false;
    }
    level.setChallengerPosition(ref->transform(),
                                DrawRelativeStart(engine::Random::Global(), distanceMin, distanceMax, altitude));
    return true;
}

// The heading is reset on the vehicle itself, not just for the calculation. The offset depends
// only on its position: with an unscaled, unturned spot at (100, 0, 50) and the vehicle at (103,
// 2, 50), it is (3, 2, 0). Without a vehicle it is zero.
engine::Vec3 MissionPattern::PinOffset(Level& level, engine::Transform& spot) {
    Aircraft* a = level.ActiveAircraft.get();
    if (!a) return engine::Vec3(0);
    const engine::Vec3 e = a->transform().eulerAngles();
    a->transform().SetEulerAngles(engine::Vec3(e.x, 0, e.z));
    return spot.InverseTransformPoint(a->transform().position());
}

// Applies the offset from PinOffset to wherever the spot is now, so the vehicle follows the spot's
// movement and turning. Only the position is set; the vehicle's angles are left alone.
void MissionPattern::Pin(Level& level, engine::Transform& spot, const engine::Vec3& offset) {
    if (Aircraft* a = level.ActiveAircraft.get()) a->SetPosition(spot.TransformPoint(offset));
}

void MissionPattern::FollowEnd(Level& level, const std::string& key) {
    if (key.empty() || Master::Replay() || !level.GUIMessage) return;
    level.GUIMessage->DisplayMessage(engine::Localization::Get(key), kFollowEndSeconds);
}

// The cast gives null when there is no current step or it is of another kind, so a message that
// arrives after the mission has moved on completes nothing.
void MissionPattern::FollowCompleted(Level& level) {
    if (auto* follow = dynamic_cast<LevelStep_Follow*>(level.CurrentStep)) follow->Complete();
}

// Zero is also a possible scene point, so the result alone does not tell that the world is
// missing. AddPlace and PlaceCarrier check for the world before they call this.
engine::Vec3 MissionPattern::PointOf(const WorldPlace& place) {
    TW_WorldManager* world = TW_WorldManager::instance();
    return world ? world->WorldPositionFromCoords(place.latitude, place.longitude, place.altitude) : engine::Vec3(0);
}

engine::SceneObject* MissionPattern::AddPlace(const WorldPlace& place) {
    TW_WorldManager* world = TW_WorldManager::instance();
    if (!world) return nullptr;
    engine::SceneObject& o = engine::Runtime::Current().CreateObject(place.name);
    if (world->Airs) o.transform().SetParent(&world->Airs->transform(), false);
    // Set after the parent is assigned, so the scene position is the final one; joining the parent
    // afterwards without keeping the position would shift the object by the parent's own.
    o.transform().SetPosition(PointOf(place));
    // Tags register under their name when enabled: named first, then enabled.
    auto& tag = o.AddComponent<TargetTag>();
    tag.SetEnabled(false);
    tag.Name = place.name;
    tag.SetEnabled(true);
    return &o;
}

bool MissionPattern::PlaceCarrier(Level& level, const WorldPlace& place, float heading) {
    engine::SceneObject* carrier = level.ActiveCarrier.get();
    TW_WorldManager* world = TW_WorldManager::instance();
    if (!carrier || !world) {
        engine::Log::Warning("Level: no carrier or world to place the carrier at " + std::string(place.name));
        return false;
    }
    // Among the world's moving objects, so a shift of the origin carries it with the sea; its
    // path, still its child until it starts, moves with it.
    if (world->Airs) carrier->transform().SetParent(&world->Airs->transform(), true);
    // Only x and z are taken from the point; the hull is put at y = 0 whatever altitude the place
    // gives.
    const engine::Vec3 at = PointOf(place);
    carrier->transform().SetPosition(engine::Vec3(at.x, 0, at.z));
    carrier->transform().SetEulerAngles(engine::Vec3(0, heading, 0));
    // It starts at the point it was placed on, not somewhere along its path.
    level.RandomStartCarrier = false;
    // Goes together with the line before: the random start is switched off and the path begins at
    // point 0.
    level.CarrierStartFromPoint = 0;
    // The steps' name for it, on the navigation and the markers.
    if (!carrier->GetComponent<TargetTag>()) {
        // Reached only by a carrier without a tag; one that has a tag keeps it, with its name and
        // settings. The tag is off while it is named, since enabling registers it under the name
        // it has then.
        auto& tag = carrier->AddComponent<TargetTag>();
        tag.SetEnabled(false);
        tag.Name = "CAR";
        tag.IsMainTarget = true;
        tag.SetEnabled(true);
    }
    return true;
}

// Ground missing at this x and z is different from ground at height 0: the first returns false and
// leaves the object in place, so the call can be repeated later. With ground at 12 and above at
// 1.5, the object ends at y = 13.5.
bool MissionPattern::SetOnGround(engine::SceneObject& o, float above) {
    const engine::Vec3 p = o.transform().position();
    const std::optional<float> ground = TW_WorldManager::GroundHeight(p.x, p.z);
    if (!ground) return false;
    o.transform().SetPosition(engine::Vec3(p.x, *ground + above, p.z));
    return true;
}

// The name is the link to the rest of the mission: a table row's Sequence must give the same one,
// and the end event is built from it, so "RescueSequence" ends with "RescueSequenceEnded".
engine::SceneObject& MissionPattern::AddSequence(Level& level, const std::string& name, const std::string& script) {
    engine::SceneObject& seq = level.sceneObject().CreateChild(name);
    seq.AddComponent<TSequencerManager>().m_EventEndName = name + "Ended";
    auto& player = seq.CreateChild("Sequencer").AddComponent<TSequencer>();
    // This is the name of a script resource, while TextInputs below holds script text. Script, by
    // contrast, returns the text itself.
    player.Inputs = script;
    player.TextInputs = "wait for:5";  // a missing script still ends
    // Stays off until its step comes; left on, the cut-scene would not wait for that step.
    seq.SetActive(false);
    return seq;
}

// The fallback is used only when loading fails; a resource that loads as empty text is returned
// empty.
std::string MissionPattern::Script(const std::string& resource, const std::string& fallback) {
    if (auto text = engine::Resources::LoadText(resource)) return *text;
    return fallback;
}

void MissionPattern::SetStartInFlight(Level& level, const WorldPlace& from, const engine::Vec3& toward) {
    const engine::Vec3 at = PointOf(from);
    level.StartX = at.x;
    level.StartY = at.y;
    level.StartZ = at.z;
    // With x first and z second, the angle is 0 along +z and grows towards +x: a point straight
    // along +x gives 90 degrees, one along -x gives -90. The height of the target point is not
    // used, so the start is level. If both points coincide in x and z, the heading is 0.
    level.StartRotationY = std::atan2(toward.x - at.x, toward.z - at.z) * engine::kRad2Deg;
}

// The pose must come first, because the velocity follows the vehicle's forward direction. At
// heading 90 and StartSpeed 50 the body gets (50, 0, 0). The state, the vehicle's own speed field
// and the body's velocity are set together so that they agree; without a body only the two fields
// are set.
void MissionPattern::PlaceInFlight(Level& level) {
    PlaceAtStartPose(level);
    Aircraft* a = level.ActiveAircraft.get();
    if (!a) return;
    a->Stato = eAereoState::INVOLO;
    a->Velocita = level.StartSpeed;
    if (engine::Rigidbody* body = a->Body()) body->SetVelocity(a->transform().forward() * level.StartSpeed);
}
