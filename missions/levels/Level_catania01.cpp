// Mission 0301's table, carrier start and waypoints.
#include "missions/levels/Level_catania01.h"

#include <string>

#include "core/LevelStep.h"
#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_Message.h"
#include "core/steps/LevelStep_Recoinssance.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/CataniaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/eGearState.h"

namespace {

// The briefing line of a flight to a waypoint ends with the waypoint's name.
std::function<void(LevelStep&)> NameTheWaypoint(const std::string& name) {
    // The name is captured by value because the lambda outlives the caller's string, a temporary
    // made from the literal. For "WP1" the briefing gains a space and then WP1 at its end.
    return [name](LevelStep& s) { s.MessageBriefing += " " + name; };
}

}  // namespace

// The take-off row has to stay first, since Awake takes the front step as step_takeoff. After it,
// each waypoint gets a flight row and then a recording row, and a message row closes the mission.
std::vector<MissionRow> Level_catania01::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_TakeOffCarrierTaxi>("WP1")
            .Distance(500)
            .Briefing("msg_takeoffcarrier")
            .Message(M::Key("msg_clearedtakeoff"))
            .Audio("takeoffcarrier"),
        MissionRow::Of<LevelStep_FlyTo>("WP1")
            .Distance(5000)
            .Briefing("msg_flytowaypoint")
            .SetUp(NameTheWaypoint("WP1"))
            .Message(M::Key("catania01_01"))
            .Audio("flynextwaypoint"),
        MissionRow::Of<LevelStep_Recoinssance>("WP1")
            .Distance(1000)
            .Briefing("msg_approachrecord")
            .Message(M::Key("catania01_02"))
            .Audio("approachrecord"),
        MissionRow::Of<LevelStep_FlyTo>("WP2")
            .Distance(5000)
            .Briefing("msg_flytowaypoint")
            .SetUp(NameTheWaypoint("WP2"))
            .Message(M::Key("catania01_03"))
            .Audio("flynextwaypoint"),
        MissionRow::Of<LevelStep_Recoinssance>("WP2")
            .Distance(1000)
            .Briefing("msg_approachrecord")
            .Message(M::Key("catania01_02"))
            .Audio("approachrecord"),
        MissionRow::Of<LevelStep_Message>("WP2").Message(M::Key("catania01_04")),
    };
}

// The level is attached to the root only when the registered function runs, so this has to be
// called before the template is asked for by name.
void Level_catania01::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_catania01>(); });
}

void Level_catania01::Awake() {
    // The take-off step puts the jet on the carrier's taxi spot, engine idling.
    RandomStart = false;
    // The start values and sequence scripts are assigned ahead of Level_Mission::Awake, so they
    // are already in place when it runs.
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_deck", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    // Without a world the set-up ends here: no sea, carrier, waypoints or steps are made, and
    // step_takeoff stays null.
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, CataniaPlaces::kCarrierStation, CataniaPlaces::kCarrierCourse);
    // The waypoints are placed before the table is built, and a place that could not be added is
    // passed over.
    for (const WorldPlace& place : {CataniaPlaces::kCyclopsStacks, CataniaPlaces::kAugustaRoads})
        if (engine::SceneObject* wp = MissionPattern::AddPlace(place)) wp->GetComponent<TargetTag>()->IsWaypoint = true;
    const auto made = MissionTable::Build(*this, Table());
    // An empty table, or a first step of another type, leaves the pointer null. The level only
    // borrows the step and must not delete it.
    step_takeoff = made.empty() ? nullptr : dynamic_cast<LevelStep_TakeOffCarrierTaxi*>(made.front());
}

void Level_catania01::InitMission() {
    // The carrier is put on its path first, then the jet on its deck.
    Level_Mission::InitMission();
    // The pointer is null when Awake stopped early, and then only the base class's set-up takes
    // place.
    if (step_takeoff) step_takeoff->Init();
}
