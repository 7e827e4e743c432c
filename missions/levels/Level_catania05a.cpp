// Free flight 0305a's table, fixed start and destroyer at sea.
#include "missions/levels/Level_catania05a.h"

#include <optional>

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/CataniaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/Aircraft.h"
#include "vehicles/eGearState.h"
#include "world/TW_WorldManager.h"

std::vector<MissionRow> Level_catania05a::Table() {
    using M = MissionMessage;
    return {
        // The step's own set-up takes the destroyer "CAR" for its target and looks for the
        // marker there; without one the helicopter starts on its fixed spot.
        MissionRow::Of<LevelStep_TakeOff>("CAR")
            .Distance(300)
            .Briefing("msg_takeoffairbase")
            .Message(M::Key("msg_clearedtakeoff"))
            .Audio("takeoffairbase")
            .FixedStart(kFixedStart, kFixedHeading),
        MissionRow::Of<LevelStep_FlyTo>("CAR")
            .Object("Carrier")
            .Distance(1000)
            .Briefing("msg_flytocarrier")
            .Message(M::Key("msg_flytocarrier"))
            .Audio("flycarrier"),
        MissionRows::LandOnCarrier(),
    };
}

void Level_catania05a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_catania05a>(); });
}

void Level_catania05a::Awake() {
    RandomStart = false;
    StartX = kFixedStart.x;
    StartY = kFixedStart.y;
    StartZ = kFixedStart.z;
    StartRotationY = kFixedHeading;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_ground", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, CataniaPlaces::kCarrierStation, CataniaPlaces::kCarrierCourse);
    for (LevelStep* step : MissionTable::Build(*this, Table()))
        if (!step_takeoff) step_takeoff = dynamic_cast<LevelStep_TakeOff*>(step);
}

void Level_catania05a::InitMission() {
    // On its spot before the destroyer is put on its way, standing on the ground there: the
    // world's relief is made, not surveyed, and the spot's height follows it.
    if (step_takeoff && !step_takeoff->initialized && ActiveAircraft) {
        engine::Vec3& at = step_takeoff->StartPosition;
        if (const std::optional<float> ground = TW_WorldManager::GroundHeight(at.x, at.z))
            at.y = *ground + ActiveAircraft->StartVerticalOffset;
    }
    if (step_takeoff) step_takeoff->Init();
    Level_Mission::InitMission();
}
