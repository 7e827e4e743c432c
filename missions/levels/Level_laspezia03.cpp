// Mission 0203's table, start in flight and formation.
#include "missions/levels/Level_laspezia03.h"

#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_Recoinssance.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/Formation.h"
#include "missions/TrafficTemplates.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/pianrit.h"
#include "vehicles/Aircraft.h"
#include "vehicles/eGearState.h"

namespace {

// Over the Ligurian sea south-east of the gulf's mouth, 16 km out from the arsenal.
constexpr WorldPlace kStart{"Start", 43.9800f, 9.9300f, 1500};
// The naval arsenal's basins in the north-west of the gulf: what the two passes film.
constexpr WorldPlace kArsenal{"WP1", 44.1000f, 9.8230f, 0};

}  // namespace

std::vector<MissionRow> Level_laspezia03::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>("WP1")
            .Distance(2500)
            .Briefing("msg_flytowaypoint")
            .Message(M::Key("laspezia03_01")),
        MissionRow::Of<LevelStep_Recoinssance>("WP1")
            .Distance(1000)
            .Briefing("msg_approachrecord")
            .Message(M::Key("laspezia03_02"))
            .Audio("approachrecord"),
        MissionRow::Of<LevelStep_Message>("WP1").Message(M::Timed("msg_ok1", 0, 10)),
        MissionRow::Of<LevelStep_FlyTo>("WP1").Distance(2500).Message(M::Key("laspezia03_03")),
        MissionRow::Of<LevelStep_Recoinssance>("WP1")
            .Distance(2000)
            .Briefing("msg_approachrecord2")
            .Message(M::Key("laspezia03_04"))
            .Audio("approachrecord"),
        MissionRow::Of<LevelStep_Message>("WP1").Message(M::Key("msg_recordingcomplete")),
    };
}

void Level_laspezia03::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_laspezia03>(); });
}

void Level_laspezia03::Awake() {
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
    // The template's start pose, from the real places once the world is loaded.
    MissionPattern::SetStartInFlight(*this, kStart, MissionPattern::PointOf(kArsenal));
    if (engine::SceneObject* wp = MissionPattern::AddPlace(kArsenal)) wp->GetComponent<TargetTag>()->IsMainTarget = true;
    SetUpFormation();
    MissionTable::Build(*this, Table());
}

void Level_laspezia03::SetUpFormation() {
    if (!ActiveAircraft) return;
    Wingman2.Reset(engine::Runtime::Current().Instantiate(TrafficTemplates::kF35Wingman));
    if (Wingman2) Wingman2->SetName("Wingman2");
    // Without a formation on the vehicle the mission is flown alone (logged).
    pianrit.Reset(Formation::Setup(ActiveAircraft->sceneObject(), Wingman2.get()));
}

void Level_laspezia03::InitMission() {
    // In flight at the start pose, the formation frame again from its slot, on every run of the
    // intro set-up.
    MissionPattern::PlaceInFlight(*this);
    if (pianrit) pianrit->Reset();
    Level_Mission::InitMission();
}
