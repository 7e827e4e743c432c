// Free flight 0205a's table, the boat's start and the ship at anchor.
#include "missions/levels/Level_laspezia05a.h"

#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/LaSpeziaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/SeaScenery.h"
#include "vehicles/Aircraft.h"
#include "vehicles/eGearState.h"

// Sets up a free boat run with a single step: reach the ship at anchor. Awake stores the start
// values, loads the world, then places the ship and builds the steps from the table. InitMission
// later puts the boat at the stored pose before the base class begins.
std::vector<MissionRow> Level_laspezia05a::Table() {
    return {
        MissionRow::Of<LevelStep_FlyTo>("CAR").Object("CAR").Distance(300).Briefing("msg_flytowaypoint"),
    };
}

void Level_laspezia05a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_laspezia05a>(); });
}

void Level_laspezia05a::Awake() {
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::UP;
    introSequenceScript = MissionPattern::Script("sequences/intro_boat", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_boat", "wait for:8");
    Level_FreeFlight::Awake();
    // Without a world the setup ends here: CAR stays unset and no steps are built from the table.
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::LetShipFloat();
    // The template's start pose: afloat in the cove, bow out towards the gulf.
    const engine::Vec3 at = MissionPattern::PointOf(LaSpeziaPlaces::kLeGrazieCove);
    StartX = at.x;
    // The height comes from the craft itself, so it differs per boat; with no active craft it
    // falls back to 0.
    StartY = ActiveAircraft ? ActiveAircraft->RefuelOffset.y : 0;
    StartZ = at.z;
    StartRotationY = LaSpeziaPlaces::kLeGrazieCoveHeading;
    const WorldPlace& anchorage = LaSpeziaPlaces::kGulfAnchorage;
    // The third value is a heading, not the altitude a WorldPlace carries, so it comes from its
    // own constant.
    CAR.Reset(&SeaScenery::StoppedShip(anchorage.name,
                                       {anchorage.latitude, anchorage.longitude, LaSpeziaPlaces::kGulfAnchorageHeading}));
    SeaScenery::Tag(*CAR, anchorage.name).IsMainTarget = true;
    MissionTable::Build(*this, Table());
}

// Relies on the pose Awake stored in the Start fields.
void Level_laspezia05a::InitMission() {
    MissionPattern::PlaceAtStartPose(*this);
    Level_FreeFlight::InitMission();
}
