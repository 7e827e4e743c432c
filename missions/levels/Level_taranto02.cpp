// Mission 0102's table, start and scene objects.
#include "missions/levels/Level_taranto02.h"

#include <cmath>

#include "core/Manager.h"
#include "core/Master.h"
#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_GearUp.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_Recoinssance.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "core/steps/LevelStep_ThrottleMax.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/Formation.h"
#include "missions/ScriptedFlyBy.h"
#include "missions/TrafficTemplates.h"
#include "missions/pianrit.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/Aircraft.h"
#include "vehicles/eGearState.h"
#include "world/TW_WorldManager.h"

namespace {

// The waypoint on the runway's line 8 km out from its end "h_ident" towards the coast, and the
// ship at sea beyond it.
struct Place {
    const char* name;
    float latitude, longitude, altitude;
};
constexpr Place kWaypoint{"WP1", 40.447f, 17.421f, 300};
constexpr Place kShip{"SHP", 40.36f, 17.32f, 0};
constexpr float kShipCourse = 200;  // degrees: out into the gulf, away from the coast

// Where the intro's fly-by jet starts from the jet on its spot: metres behind, to the right, above.
constexpr float kFlyByBehind = 700, kFlyBySide = 60, kFlyByHeight = 50;

// A script of the level's data; a missing file leaves the sequence to its own wait.
std::string Script(const char* name, const char* fallback) {
    if (auto text = engine::Resources::LoadText(name)) return *text;
    return fallback;
}

}  // namespace

std::vector<MissionRow> Level_taranto02::Table(const std::string& airport) {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_Message>("WP1").Message(M::Key("taranto02_01")),
        MissionRow::Of<LevelStep_ThrottleMax>("WP1").Message(M::Highlight("taranto02_09", 1, 2000, "Throttle", "up")),
        MissionRow::Of<LevelStep_TakeOff>("WP1")
            .Distance(1000)
            .Briefing("msg_takeoffairbase")
            .Message(M::Key("taranto02_02"))
            .TakeOffFrom(airport, "h_ident"),
        MissionRow::Of<LevelStep_GearUp>("WP1").Message(M::Highlight("taranto02_10", 1, 2000, "Gear", "gear")),
        MissionRow::Of<LevelStep_FlyTo>("WP1")
            .Distance(4000)
            .Briefing("msg_flytowaypoint")
            .Message(M::Key("taranto02_04")),
        MissionRow::Of<LevelStep_FlyTo>("SHP")
            .Object("SHP")
            .Distance(2500)
            .Briefing("msg_recognition")
            .Message(M::Key("taranto02_06"))
            .Audio("flyairbase"),
        MissionRow::Of<LevelStep_Recoinssance>("SHP")
            .Object("SHP")
            .Distance(2000)
            .Briefing("msg_recognition")
            .Message(M::Key("taranto02_07"))
            .Audio("approachrecord"),
        MissionRow::Of<LevelStep_Message>("SHP").Object("SHP").Message(M::Key("msg_ok1")),
        MissionRow::Of<LevelStep_Recoinssance>("SHP")
            .Object("SHP")
            .Distance(2000)
            .Message(M::Key("taranto02_08"))
            .Audio("approachrecord"),
    };
}

void Level_taranto02::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) {
        root.AddComponent<Level_taranto02>();
    });
}

void Level_taranto02::Awake() {
    // The take-off step puts the jet on its marker; until then it waits on the ground, still.
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = Script("sequences/intro_flyover", "wait for:10");
    finalSequenceScript = Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    const std::string airport = MissionPattern::PlayItemAirport();
    if (!MissionPattern::LoadWorldAtAirport(*this, airport)) return;
    PlaceSceneObjects();
    SetUpFormation();
    for (LevelStep* step : MissionTable::Build(*this, Table(airport)))
        if (!step_takeoff) step_takeoff = dynamic_cast<LevelStep_TakeOff*>(step);
}

void Level_taranto02::InitMission() {
    if (step_takeoff && !step_takeoff->initialized) {
        step_takeoff->Init();
        LineUpOnRunway();
    }
    // The formation frame starts again from its slot (once the vehicle carries one).
    if (pianrit) pianrit->Reset();
    AddFlyBy();
    Level_Mission::InitMission();
}

void Level_taranto02::LineUpOnRunway() {
    // The runway end "h_ident" looks out along the approach; the jet turns round on it to face
    // the other end "l_ident", down the whole length of the runway.
    engine::SceneObject* airport = engine::Runtime::Current().Find(step_takeoff->AirportID);
    engine::SceneObject* far = airport ? Master::FindGO(*airport, "l_ident") : nullptr;
    if (!far || !ActiveAircraft) return;
    const engine::Vec3 d = far->transform().position() - ActiveAircraft->transform().position();
    if (d.x == 0 && d.z == 0) return;
    step_takeoff->StartAngle = std::atan2(d.x, d.z) * engine::kRad2Deg;
    ActiveAircraft->transform().SetEulerAngles(engine::Vec3(0, step_takeoff->StartAngle, 0));
}

void Level_taranto02::AddFlyBy() {
    Manager* manager = Manager::instance.get();
    if (FlyBy || !manager || !manager->introSequence || !ActiveAircraft) return;
    // Low over the runway behind the jet on its spot, on the runway's heading, so that it sweeps
    // past the intro camera beside the jet.
    const engine::Transform& spot = ActiveAircraft->transform();
    const engine::Vec3 start = spot.position() - spot.forward() * kFlyByBehind + spot.right() * kFlyBySide +
                               engine::Vec3(0, kFlyByHeight, 0);
    FlyBy.Reset(ScriptedFlyBy::AddToSequence(*manager->introSequence, ScriptedFlyBy::kTemplateHAR, start,
                                             spot.eulerAngles().y));
}

void Level_taranto02::SetUpFormation() {
    if (!ActiveAircraft) return;
    Wingman2.Reset(engine::Runtime::Current().Instantiate(TrafficTemplates::kHarWingman));
    if (Wingman2) Wingman2->SetName("Wingman2");
    // Without a formation on the vehicle the mission is flown alone (logged).
    pianrit.Reset(Formation::Setup(ActiveAircraft->sceneObject(), Wingman2.get()));
}

void Level_taranto02::PlaceSceneObjects() {
    TW_WorldManager* world = TW_WorldManager::instance();
    if (!world) return;
    engine::Transform* airs = world->Airs ? &world->Airs->transform() : nullptr;
    auto place = [&](const Place& p) -> engine::SceneObject& {
        engine::SceneObject& o = engine::Runtime::Current().CreateObject(p.name);
        if (airs) o.transform().SetParent(airs, false);
        o.transform().SetPosition(world->WorldPositionFromCoords(p.latitude, p.longitude, p.altitude));
        auto& tag = o.AddComponent<TargetTag>();
        tag.Name = p.name;
        return o;
    };
    place(kWaypoint).GetComponent<TargetTag>()->IsWaypoint = true;
    // The ship steams out to sea along its path; the steps name and film the ship itself.
    engine::SceneObject* route = engine::Runtime::Current().Instantiate(TrafficTemplates::kShipOnPath, airs);
    engine::SceneObject* ship = route ? route->FindChild(TrafficTemplates::kShipName) : nullptr;
    if (!ship) {
        engine::Log::Warning("mission 0102: no ship on a path; the ship is a fixed target");
        place(kShip).GetComponent<TargetTag>()->IsMainTarget = true;
        return;
    }
    route->transform().SetPosition(world->WorldPositionFromCoords(kShip.latitude, kShip.longitude, kShip.altitude));
    route->transform().SetEulerAngles(engine::Vec3(0, kShipCourse, 0));
    ship->SetName(kShip.name);
    auto& tag = ship->AddComponent<TargetTag>();
    tag.Name = kShip.name;
    tag.IsMainTarget = true;
}
