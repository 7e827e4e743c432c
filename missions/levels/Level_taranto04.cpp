// Mission 0104's table, start in flight, formation and the wingman's release.
#include "missions/levels/Level_taranto04.h"

#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_GearDown.h"
#include "core/steps/LevelStep_Message.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "missions/Formation.h"
#include "missions/TrafficTemplates.h"
#include "missions/TrajectoryControllerAircraft.h"
#include "missions/TrajectoryPath.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/TarantoPlaces.h"
#include "missions/pianrit.h"
#include "vehicles/Aircraft.h"
#include "vehicles/eGearState.h"
#include "world/TW_WorldManager.h"

namespace {

// In flight south-west of Grottaglie, on the way to the Mar Piccolo.
constexpr WorldPlace kStart{"Start", 40.5050f, 17.3550f, 600};
constexpr float kStartSpeed = 140;  // m/s
// The wingman's way home: round Grottaglie at circuit height, again and again.
constexpr WorldPlace kWingmanHome[] = {
    {"Home1", 40.5100f, 17.3300f, 600},
    {"Home2", 40.5400f, 17.4300f, 600},
    {"Home3", 40.5000f, 17.4700f, 600},
    {"Home4", 40.4800f, 17.3800f, 600},
};

}  // namespace

std::vector<MissionRow> Level_taranto04::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>("WP1")
            .Distance(2000)
            .Briefing("msg_flytowaypoint")
            .Message(M::Key("msg_flytowaypoint")),
        MissionRow::Of<LevelStep_FlyTo>("CAR")
            .Object("Carrier")
            .Distance(5000)
            .Briefing("msg_flytocarrier")
            .Message(M::Key("msg_flytocarrier"))
            .Audio("flycarrier"),
        MissionRow::Of<LevelStep_GearDown>("CAR").Message(M::Highlight("taranto04_01", 0, 10, "Gear", "gear")),
        MissionRow::Of<LevelStep_Message>("CAR").Message(M::Highlight("taranto04_02", 0, 10, "Vertical", "down")),
        MissionRows::LandOnCarrier(),
    };
}

void Level_taranto04::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_taranto04>(); });
}

void Level_taranto04::Awake() {
    RandomStart = false;
    StartY = kStart.altitude;
    StartSpeed = kStartSpeed;
    StartPotenza = 0.7f;
    StartCarrello = eGearState::UP;
    introSequenceScript = MissionPattern::Script("sequences/intro_flight", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    // The start pose, from the real places once the world is loaded: heading for the waypoint.
    MissionPattern::SetStartInFlight(*this, kStart, MissionPattern::PointOf(TarantoPlaces::kMarPiccolo));
    MissionPattern::PlaceInFlight(*this);
    MissionPattern::AddPlace(TarantoPlaces::kMarPiccolo)->GetComponent<TargetTag>()->IsWaypoint = true;
    MissionPattern::PlaceCarrier(*this, TarantoPlaces::kCarrierStation, TarantoPlaces::kCarrierCourse);
    SetUpWingman();
    MissionTable::Build(*this, Table());
}

void Level_taranto04::SetUpWingman() {
    if (!ActiveAircraft) return;
    engine::Runtime& rt = engine::Runtime::Current();
    Wingman2.Reset(rt.Instantiate(TrafficTemplates::kHarWingman));
    if (!Wingman2) return;
    Wingman2->SetName("Wingman2");
    pianrit.Reset(Formation::Setup(ActiveAircraft->sceneObject(), Wingman2.get()));
    // Its way home, flown once the formation breaks up; until then its follower waits.
    TW_WorldManager* world = TW_WorldManager::instance();
    engine::SceneObject* airs = world ? world->Airs.get() : nullptr;
    engine::SceneObject& home = airs ? airs->CreateChild("WingmanHome") : rt.CreateObject("WingmanHome");
    std::vector<TrajectoryPath::Point> points;
    for (const WorldPlace& p : kWingmanHome)
        points.emplace_back(home.transform().InverseTransformPoint(MissionPattern::PointOf(p)));
    engine::SceneObject& path = TrajectoryPath::Build(&home, "WingmanPath", engine::Vec3(0), points, true, 400,
                                                      TrajectoryPath::Kind::Aircraft);
    TrajectoryPath::AddContact(*Wingman2, 20);
    auto& follower = Wingman2->AddComponent<TrajectoryControllerAircraft>();
    follower.Trajectory.Reset(&path);
    follower.RandomStart = false;
    follower.initialized = true;  // it leaves from wherever the formation left it
    follower.TargetSpeed = kWingmanSpeed;
    follower.SpeedFactor = 0.5f;
    follower.SetEnabled(false);
}

TrajectoryControllerAircraft* Level_taranto04::WingmanController() const {
    return Wingman2 ? Wingman2->GetComponent<TrajectoryControllerAircraft>() : nullptr;
}

void Level_taranto04::InitMission() {
    // The formation frame starts again from its slot on every run of the intro set-up.
    if (pianrit) pianrit->Reset();
    Level_Mission::InitMission();
}

void Level_taranto04::StartMission() {
    MissionPattern::PlaceInFlight(*this);
    Level_Mission::StartMission();
}

void Level_taranto04::SetStep(int StepIndex) {
    Level_Mission::SetStep(StepIndex);
    if (StepIndex == 1) ReleaseWingman();
}

void Level_taranto04::ReleaseWingman() {
    // Without its frame the slot no longer places the wingman: it flies its own path.
    if (pianrit) engine::Runtime::Current().Destroy(&pianrit->sceneObject());
    if (!Wingman2) return;
    if (auto* body = Wingman2->GetComponent<engine::Rigidbody>()) {
        body->SetKinematic(false);
        body->SetVelocity(Wingman2->transform().forward() * kWingmanSpeed);
    }
    if (TrajectoryControllerAircraft* follower = WingmanController()) follower->SetEnabled(true);
}
