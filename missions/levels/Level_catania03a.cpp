// Free flight 0303a's table, start in the port basin and the point off the beach.
#include "missions/levels/Level_catania03a.h"

#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/CataniaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/Aircraft.h"
#include "vehicles/eGearState.h"

// Sets up a flight with a single step that begins afloat. Awake sets the start values, loads the
// world around the play item's airport, adds the sea and the target place, then builds the step
// from this table. InitMission and StartMission both put the vehicle on the start pose Awake
// stored before they hand over to the base class.
std::vector<MissionRow> Level_catania03a::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>("WP1").Object("WP1").Distance(100).Briefing("msg_shipto").Message(M::Key("msg_shipto")),
    };
}

void Level_catania03a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_catania03a>(); });
}

void Level_catania03a::Awake() {
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::UP;
    introSequenceScript = MissionPattern::Script("sequences/intro_boat", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_boat", "wait for:8");
    Level_Mission::Awake();
    // Without a loaded world Awake stops here, leaving the start position unset and no step built.
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::LetShipFloat();
    const engine::Vec3 at = MissionPattern::PointOf(CataniaPlaces::kPortBasin);
    StartX = at.x;
    // The height comes from the vehicle's own RefuelOffset, or is 0 when there is no active
    // aircraft.
    StartY = ActiveAircraft ? ActiveAircraft->RefuelOffset.y : 0;
    StartZ = at.z;
    StartRotationY = CataniaPlaces::kPortBasinHeading;
    if (engine::SceneObject* wp = MissionPattern::AddPlace(CataniaPlaces::kOffThePlaia))
        wp->GetComponent<TargetTag>()->IsWaypoint = true;
    MissionTable::Build(*this, Table());
}

void Level_catania03a::InitMission() {
    // In the basin for the intro too, not on the airfield where it waited while the world loaded.
    MissionPattern::PlaceAtStartPose(*this);
    Level_Mission::InitMission();
}

void Level_catania03a::StartMission() {
    // Repeats InitMission's placement, so the run begins on the start pose even if the vehicle has
    // moved since.
    MissionPattern::PlaceAtStartPose(*this);
    Level_Mission::StartMission();
}
