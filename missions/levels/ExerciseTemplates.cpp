// The exercise and competition templates.
#include "missions/levels/ExerciseTemplates.h"

#include <cmath>
#include <functional>

#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/ScenarioItem.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "missions/AirportSpot.h"
#include "missions/E767.h"
#include "missions/GateShip.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/Level_AirportLanding.h"
#include "missions/levels/Level_AirportLandingVR.h"
#include "missions/levels/Level_AirportLandingh.h"
#include "missions/levels/Level_AirportTakeoff.h"
#include "missions/levels/Level_CAirportLanding.h"
#include "missions/levels/Level_CAirportLandingh.h"
#include "missions/levels/Level_CCarrierLanding.h"
#include "missions/levels/Level_CarrierLanding.h"
#include "missions/levels/Level_CarrierTakeoffTaxi.h"
#include "missions/levels/Level_Refuel.h"
#include "missions/levels/Level_shipin.h"
#include "missions/levels/Level_shipout.h"
#include "missions/levels/Level_shipregata.h"
#include "world/Harbours.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"

using engine::SceneObject;
using engine::Vec3;

namespace ExerciseTemplates {

namespace {

// Start values of a level template: height (the bottom of the random band for the relative
// starts), speed, throttle, gear, where a fixed start lies, and the time limit.
struct Start {
    // This is the play item's level name without "Levels/", and Apply compares it exactly,
    // including case.
    const char* level;
    float y, speed, throttle;
    eGearState gear;
    // Rows that stop at the gear get a start at z = 0 and a time limit of 0.
    float z = 0;
    float timeLimit = 0;
};

// Apply looks up its row here by name. A level registered below but missing from this table keeps
// its own start fields and has only the random start and the vehicle adjustments applied.
const Start kStarts[] = {
    {"fsairportlanding", 400, 110, 0.55f, eGearState::UP},
    {"fsairportlandingh", 120, 110, 0.55f, eGearState::UP},
    {"fscarrierlanding", 300, 110, 0.55f, eGearState::UP},
    {"fscarrierlandingh", 300, 110, 0.55f, eGearState::UP},
    {"fsairporttakeoff", 0, 0, 0, eGearState::DOWN},
    {"fscarriertakeoff", 0, 0, 0, eGearState::DOWN},
    {"fsrefuel", 3000, 150, 0.7f, eGearState::UP, -6000},
    {"fsshipin", 0, 0, 0, eGearState::UP},
    {"fsshipout", 0, 0, 0, eGearState::UP},
    {"fsshipregata", 0, 0, 0, eGearState::UP},
    {"fsairportlandingvr", 600, 110, 0.55f, eGearState::UP, -6000},
    {"cairportlanding", 0, 110, 0.55f, eGearState::UP, 0, 600},
    {"cairportlandingh", 0, 110, 0.55f, eGearState::UP, 0, 600},
    {"ccarrierlanding", 0, 110, 0.55f, eGearState::UP, 0, 600},
    {"ccarrierlandingh", 0, 110, 0.55f, eGearState::UP, 0, 600},
};

// Helicopters fly in slower; their pads lie across the runway, clear of it.
constexpr float kHelicopterSpeed = 30, kHelicopterThrottle = 0.5f;
constexpr float kPadSide = 220, kPadSpacing = 90;  // m
// The order sets the places along that line: LND at -90, LND2 in the middle and LND3 at 90.
const char* const kPads[] = {"LND", "LND2", "LND3"};

// The ids are compared exactly. A new helicopter must be added here, or Apply gives it the
// aircraft speed and throttle.
bool Helicopter(const std::string& id) { return id == "AB212" || id == "EH101"; }
// A vessel missing from this list would keep whatever start speed and throttle its level's row
// gives.
bool Ship(const std::string& id) { return id == "TIRNA" || id == "BRAMEL" || id == "LINDORMA" || id == "ZODIAC"; }

// The search stays below the level's own root, so a group of the same name elsewhere in the scene
// is not picked up.
SceneObject* Pads(SceneObject& root) { return root.FindInDescendants("HeliPads"); }

// The regatta course: four buoy gates out from the pier, the first one the start line.
void BuildRegatta(SceneObject& root) {
    struct GateAt {
        Vec3 at;
        float yaw;
    };
    int i = 0;
    // The gates sit 400 m from the point (-650, 0, 150), one on each side, and the yaw grows by 90
    // from one to the next. Moving one gate means checking its yaw as well.
    for (GateAt g : {GateAt{{-250, 0, 150}, 0}, GateAt{{-650, 0, 550}, 90}, GateAt{{-1050, 0, 150}, 180},
                     GateAt{{-650, 0, -250}, 270}}) {
        SceneObject* gate = engine::Runtime::Current().Instantiate(std::string(GateShip::kTemplate), Vec3(0), engine::kIdentity,
                                                                   &root.transform());
        if (!gate) continue;
        // The counter rises only for a gate that was made, so the names run without gaps. If the
        // first one failed, the second would become Gate1.
        gate->SetName("Gate" + std::to_string(++i));
        // Position and angles are local, so the whole course moves and turns with the root it is
        // built under.
        gate->transform().SetLocalPosition(g.at);
        gate->transform().SetLocalEulerAngles(Vec3(0, g.yaw, 0));
    }
}

void BuildTargetCylinder(SceneObject& root) {
    // The mesh is made once and shared by later cylinders, while each gets its own material, so
    // changing one material leaves the others alone.
    static const auto mesh = engine::Primitives::Cylinder(6, 40, 16, {1, 0.3f, 0.1f, 0.45f});
    SceneObject& c = root.CreateChild("Cylinder");
    c.transform().SetLocalPosition(Vec3(0, 20, 0));
    c.AddComponent<engine::MeshFilter>().mesh = mesh;
    c.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
}

// The tanker's waypoint, where the refuelling step makes the tanker.
void BuildTankerWaypoint(SceneObject& root) {
    SceneObject& wr = root.CreateChild("WR");
    // The height equals the 3000 that the "fsrefuel" row gives the aircraft. With that row's z of
    // -6000 the flight starts level with the waypoint and 6000 m from it.
    wr.transform().SetPosition(Vec3(0, 3000, 0));
    wr.AddComponent<E767>().SetEnabled(false);
}

// The virtual-reality exercise: the airport landing's steps from a fixed start before the
// scenario's first airport, which lies at the scene origin.
void VirtualRealityLevel(SceneObject& root) {
    // The level component must exist first, since loading the world and building the steps both
    // work on it. This happens inside the factory, so the play item has to be selected before the
    // template is instantiated.
    Level& level = root.AddComponent<Level_AirportLandingVR>();
    const std::string airport = ExerciseKit::PlayItemAirport();
    MissionPattern::LoadWorldAtAirport(level, airport);
    using M = MissionMessage;
    MissionTable::Build(level, {
        MissionRow::Of<LevelStep_FlyTo>(airport).Distance(5000).Briefing("msg_flytoairbase")
            .Message(M::Key("msg_flytoairbase")).Audio("flyairbase"),
        MissionRows::LandOnAirbase(airport),
    });
}

template <class L>
void Plain(SceneObject& root) {
    root.AddComponent<L>();
}

}  // namespace

// The table row goes in first and the vehicle then overrides it. For "fsairportlanding" an AB212
// keeps the height of 400 but has its speed cut from 110 to 30 and its throttle from 0.55 to 0.5.
void Apply(Level& level) {
    const auto& item = Master::SelectedPlayBox();
    const std::string name = item ? item->levelName : "";
    for (const Start& s : kStarts) {
        // The loop does not stop at a match, which is harmless while the names are unique; with a
        // duplicate the later row would win.
        if (name != s.level) continue;
        level.StartX = 0;
        level.StartY = s.y;
        level.StartZ = s.z;
        level.StartSpeed = s.speed;
        level.StartPotenza = s.throttle;
        level.StartCarrello = s.gear;
        level.LevelAvailableTime = s.timeLimit;
    }
    // This stands outside the loop, so the random start is switched off even when no row matches.
    level.RandomStart = false;
    const std::string vehicle = level.AircraftModel();
    // The speed test leaves standing starts alone: an EH101 in "fsairporttakeoff" stays at 0
    // instead of being given 30.
    if (Helicopter(vehicle) && level.StartSpeed > 0) {
        level.StartSpeed = kHelicopterSpeed;
        level.StartPotenza = kHelicopterThrottle;
    }
    // A ship starts at rest whatever the row says, so this comes after the table values.
    if (Ship(vehicle)) level.StartSpeed = level.StartPotenza = 0;
}

void AddPads(SceneObject& levelRoot) {
    // The group is made once for a level root; later calls return here, so callers need not track
    // whether the pads exist.
    if (Pads(levelRoot)) return;
    SceneObject& pads = levelRoot.CreateChild("HeliPads");
    const std::string airport = ExerciseKit::PlayItemAirport();
    auto scenario = ExerciseKit::Scenario();
    // The pads line up beside the scenario's airport, across from its runway.
    const std::string ident = scenario && !ScenarioItem::Split(scenario->Airports).empty()
                                  ? ScenarioItem::Split(scenario->Airports).front()
                                  : airport;
    const auto record = TW_Main::getAirport(ident);
    // An unknown airport gives heading 0, and the centre below falls back to the scene origin, so
    // the pads are still made.
    const float heading = record ? record->Orientation : 0;
    const engine::Quat turn = engine::Euler(Vec3(0, heading, 0));
    const TW_WorldManager* world = TW_WorldManager::instance();
    // Both the airport record and the world manager are needed to turn latitude and longitude into
    // a scene position.
    const Vec3 centre = record && world ? world->WorldPositionFromCoords(record->Latitude, record->Longitude) : Vec3(0);
    static const auto mark = engine::Primitives::Cylinder(10, 0.3f, 16, {0.85f, 0.85f, 0.2f, 1});
    float along = -kPadSpacing;
    for (const char* id : kPads) {
        SceneObject& pad = pads.CreateChild(id);
        auto& spot = pad.AddComponent<AirportSpot>();
        spot.airport = ident;
        // The offset is turned with the runway. At heading 0 the first pad lies at (220, 0, -90)
        // from the airport's centre.
        spot.offset = turn * Vec3(kPadSide, 0, along);
        along += kPadSpacing;
        // The centre's own height is dropped, so the pad is first placed at 0.
        pad.transform().SetPosition(Vec3(centre.x, 0, centre.z) + spot.offset);
        // Follow comes after the airport and the offset have been filled in on the spot.
        spot.Follow();
        pad.AddComponent<engine::MeshFilter>().mesh = mark;
        pad.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
    }
}

// Null comes back, with a warning, when AddPads has not run, when the id is empty or when no pad
// bears it. The search is limited to the pad group, so an object of the same name on the carrier
// is not returned.
SceneObject* Pad(SceneObject& levelRoot, const std::string& id) {
    SceneObject* pads = Pads(levelRoot);
    SceneObject* pad = pads && !id.empty() ? pads->FindInDescendants(id) : nullptr;
    if (!pad) engine::Log::Warning("exercise: no helicopter pad \"" + id + "\"");
    return pad;
}

void AddHarbour(SceneObject& levelRoot) {
    // The dock area doubles as the sign that a harbour is in place. It is created last, so after a
    // failed instantiation a later call tries again.
    if (engine::Runtime::Current().Find("dockarea")) return;
    auto scenario = ExerciseKit::Scenario();
    const std::string id = scenario ? scenario->ID : "";
    // Ids other than these two, including the empty one used when there is no scenario, fall back
    // to Taranto.
    const char* base = id == "LASPEZIA" ? "LaSpezia" : id == "CATANIA" ? "Catania" : "Taranto";
    const Harbours::Harbour* h = Harbours::Find(base);
    TW_WorldManager* world = TW_WorldManager::instance();
    // Without a harbour record or a world manager the harbour is placed at the origin, and a
    // missing record also means heading 0.
    const Vec3 at = h && world ? world->WorldPositionFromCoords(static_cast<float>(h->latitude), static_cast<float>(h->longitude))
                               : Vec3(0);
    // The harbour goes under the world's Airs object when there is one, and otherwise under the
    // level root.
    engine::Transform* parent = world && world->Airs ? &world->Airs->transform() : &levelRoot.transform();
    SceneObject* harbour = engine::Runtime::Current().Instantiate("Harbours/" + std::string(base), Vec3(at.x, 0, at.z),
                                                                 engine::Euler(Vec3(0, h ? h->heading : 0, 0)), parent);
    if (!harbour) {
        engine::Log::Error("exercise: no harbour template for " + std::string(base));
        return;
    }
    SceneObject& area = harbour->CreateChild("dockarea");
    // The position is local to the harbour, so the area turns with its heading and stays on the
    // same side of the pier.
    area.transform().SetLocalPosition(Vec3(-250, 0, 100));  // open water off the pier's face
}

void Register() {
    using Factory = std::function<void(SceneObject&)>;
    // The names must match those in kStarts. Some names share a class, such as the two carrier
    // landings, and then differ through their start rows and whatever depends on the name.
    const std::pair<const char*, Factory> levels[] = {
        {"fsairportlanding", Plain<Level_AirportLanding>},
        {"fsairportlandingh", Plain<Level_AirportLandingh>},
        {"fsairporttakeoff", Plain<Level_AirportTakeoff>},
        {"fscarrierlanding", Plain<Level_CarrierLanding>},
        {"fscarrierlandingh", Plain<Level_CarrierLanding>},
        {"fscarriertakeoff", Plain<Level_CarrierTakeoffTaxi>},
        {"fsrefuel",
         [](SceneObject& root) {
             // The waypoint is made before the level component, so it is already in the scene when
             // the level is added.
             BuildTankerWaypoint(root);
             root.AddComponent<Level_Refuel>();
         }},
        {"fsshipin", Plain<Level_shipin>},
        {"fsshipout", Plain<Level_shipout>},
        {"fsshipregata", Plain<Level_shipregata>},
        {"fsairportlandingvr", VirtualRealityLevel},
        {"cairportlanding", Plain<Level_CAirportLanding>},
        {"cairportlandingh", Plain<Level_CAirportLandingh>},
        {"ccarrierlanding", Plain<Level_CCarrierLanding>},
        {"ccarrierlandingh", Plain<Level_CCarrierLanding>},
    };
    // The prefix is made a std::string first because two character pointers cannot be joined with
    // a plus.
    for (const auto& [name, factory] : levels) engine::Templates::Register(std::string("Levels/") + name, factory);
    // BuildRegatta instantiates this template for its gates, so it has to be registered before
    // that scene is built.
    GateShip::RegisterTemplate();
    engine::Templates::Register("Scene/Regata", BuildRegatta);
    engine::Templates::Register("Scene/TargetCylinder", BuildTargetCylinder);
}

}  // namespace ExerciseTemplates
