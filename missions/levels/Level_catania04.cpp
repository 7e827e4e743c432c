// Mission 0304's table, formation, destroyer and the airliner sent off at the intercept.
#include "missions/levels/Level_catania04.h"

#include <cmath>

#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_Intercept.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/Aircraft2.h"
#include "missions/Formation.h"
#include "missions/TrafficTemplates.h"
#include "missions/TrajectoryControllerAircraft.h"
#include "missions/TrajectoryPath.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/SeaScenery.h"
#include "missions/pianrit.h"
#include "vehicles/Aircraft.h"
#include "vehicles/eGearState.h"
#include "world/TW_WorldManager.h"

namespace {

// The destroyer lying to on patrol 10 km east of the airfield, off the mouth of the Simeto.
constexpr SeaScenery::Place kDestroyer{37.440, 15.180, 20};
// The airliner on the main apron north of the runway, nose along it; then its way out: down the
// runway's line, climbing out over the gulf, south along the coast towards Siracusa and on out
// to sea (the last leg says "FollowCompleted").
constexpr WorldPlace kApron{"Apron767", 37.4695f, 15.0700f, 12};
constexpr float kWheelsBelow = 4.85f;  // m from the airliner's origin down to its wheels
constexpr float kApronHeading = 80;
constexpr WorldPlace kG767Way[] = {
    {"Climb", 37.4740f, 15.0950f, 200},  {"Gulf", 37.4800f, 15.1600f, 1200},
    {"Coast", 37.4000f, 15.2400f, 2000}, {"Augusta", 37.2500f, 15.3200f, 2500},
    {"Ionian", 37.1000f, 15.5000f, 3000},
};

}  // namespace

std::vector<MissionRow> Level_catania04::Table(const std::string& airport) {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_TakeOff>("TIR")
            .Distance(500)
            .Briefing("msg_takeoffairbase")
            .Message(M::Key("msg_clearedtakeoff"))
            .Audio("takeoffairbase")
            .TakeOffFrom(airport, "l_ident"),
        MissionRow::Of<LevelStep_FlyTo>("TIR").Distance(2500).Briefing("msg_flytowaypoint").Message(M::Key("catania04_01")),
        MissionRow::Of<LevelStep_FlyTo>("ID1").Distance(5000).Message(M::Key("catania04_02")),
        MissionRow::Of<LevelStep_Intercept>("ID1").Distance(300).Briefing("msg_intercept").Message(M::Key("catania04_03")),
        MissionRow::Of<LevelStep_Message>("ID1").Message(M::Key("catania04_04")),
    };
}

void Level_catania04::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_catania04>(); });
}

void Level_catania04::Awake() {
    // The take-off step puts the jet on its marker; until then it waits on the ground, still.
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_ground", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    const std::string airport = MissionPattern::PlayItemAirport();
    if (!MissionPattern::LoadWorldAtAirport(*this, airport)) return;
    MissionPattern::AddSea(*this);
    PlaceDestroyer();
    ParkG767(airport);
    SetUpFormation();
    for (LevelStep* step : MissionTable::Build(*this, Table(airport)))
        if (!step_takeoff) step_takeoff = dynamic_cast<LevelStep_TakeOff*>(step);
}

void Level_catania04::PlaceDestroyer() {
    engine::SceneObject& destroyer = SeaScenery::StoppedShip("TIR", kDestroyer);
    SeaScenery::Tag(destroyer, "TIR").IsMainTarget = true;
}

void Level_catania04::ParkG767(const std::string& airport) {
    engine::Runtime& rt = engine::Runtime::Current();
    TW_WorldManager* world = TW_WorldManager::instance();
    engine::SceneObject* airs = world ? world->Airs.get() : nullptr;
    G767.Reset(rt.Instantiate(TrafficTemplates::kAirliner, airs ? &airs->transform() : nullptr));
    TrajectoryControllerAircraft* follower = G767Controller();
    if (!follower) {
        engine::Log::Warning("mission 0304: no traffic airliner to intercept");
        return;
    }
    G767->SetName("ID1");
    SeaScenery::Tag(*G767, "ID1").IsMainTarget = true;
    // Its way out, from where it stands, among the world's moving objects.
    const engine::Vec3 apron = MissionPattern::PointOf(kApron);
    engine::SceneObject& way = airs ? airs->CreateChild("G767Way") : rt.CreateObject("G767Way");
    way.transform().SetPosition(apron);
    std::vector<TrajectoryPath::Point> points{{engine::Vec3(0)}};
    for (const WorldPlace& p : kG767Way)
        points.emplace_back(way.transform().InverseTransformPoint(MissionPattern::PointOf(p)));
    points[points.size() - 2].message = "FollowCompleted";
    engine::SceneObject& path = TrajectoryPath::Build(&way, "G767Path", engine::Vec3(0), points, false, 400,
                                                      TrajectoryPath::Kind::Aircraft);
    follower->Trajectory.Reset(&path);
    follower->TargetSpeed = 0;  // parked until the intercept
    // Parked on the airfield it belongs to, so it goes wherever the airfield goes.
    engine::SceneObject* field = rt.Find(airport);
    engine::Transform& parent = field ? field->transform() : way.transform();
    const engine::Vec3 toward = MissionPattern::PointOf(kG767Way[0]) - apron;
    const float heading = toward.x == 0 && toward.z == 0 ? kApronHeading : std::atan2(toward.x, toward.z) * engine::kRad2Deg;
    follower->SetPosition(parent, parent.InverseTransformPoint(apron), engine::Vec3(0, heading - parent.eulerAngles().y, 0));
    if (auto* looks = G767->GetComponent<Aircraft2>()) looks->LandingGearState = eGearState::DOWN;
}

void Level_catania04::StandG767OnApron() {
    // The apron's ground is there once the terrain has loaded around the airfield.
    TrajectoryControllerAircraft* follower = G767Controller();
    if (follower && follower->TargetSpeed == 0) MissionPattern::SetOnGround(*G767, kWheelsBelow);
}

void Level_catania04::SetUpFormation() {
    if (!ActiveAircraft) return;
    Wingman2.Reset(engine::Runtime::Current().Instantiate(TrafficTemplates::kF35Wingman));
    if (Wingman2) Wingman2->SetName("Wingman2");
    // Without a formation on the vehicle the mission is flown alone (logged).
    pianrit.Reset(Formation::Setup(ActiveAircraft->sceneObject(), Wingman2.get()));
}

TrajectoryControllerAircraft* Level_catania04::G767Controller() const {
    return G767 ? G767->GetComponent<TrajectoryControllerAircraft>() : nullptr;
}

void Level_catania04::InitMission() {
    if (step_takeoff) step_takeoff->Init();
    // The formation frame starts again from its slot on every run of the intro set-up.
    if (pianrit) pianrit->Reset();
    StandG767OnApron();
    Level_Mission::InitMission();
}

void Level_catania04::SetStep(int StepIndex) {
    // The airliner is already rolling when the intercept step sets itself up.
    if (StepIndex == kInterceptStep) startG767();
    Level_Mission::SetStep(StepIndex);
}

void Level_catania04::startG767() {
    TrajectoryControllerAircraft* follower = G767Controller();
    if (!follower) return;
    follower->SetTargetSpeed(kG767Speed);
    if (auto* looks = G767->GetComponent<Aircraft2>()) looks->SetLandingGearUp();
    // Released from the apron to the scene's root; back among the world's moving objects, so that
    // the floating origin still carries it.
    TW_WorldManager* world = TW_WorldManager::instance();
    if (world && world->Airs && !G767->transform().parent()) G767->transform().SetParent(&world->Airs->transform(), true);
}
