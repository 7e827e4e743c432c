// The road take-off's steps.
#include "missions/levels/Level_StreetTakeoff.h"

#include "core/steps/LevelStep_TakeOff.h"
#include "missions/levels/ChallengeKit.h"
#include "world/TW_Main.h"

// Sets up a ground start on a road, followed by free flight. The places "ARP1" and "Street" are
// found or marked before the table is built, because its take-off row refers to both by name.
void Level_StreetTakeoff::Awake() {
    ChallengeKit::GroundStart(*this);
    Level_Replay::Awake();
    ChallengeKit::LoadWorld(*this, "");
    ChallengeKit::FindOrMark(sceneObject(), "ARP1", TW_Main::DefaultAirport, 0);
    ChallengeKit::FindOrMark(sceneObject(), "Street", TW_Main::DefaultAirport, kRoadSide);
    MissionTable::Build(*this, {
        MissionRow::Of<LevelStep_TakeOff>("ARP1").Object("Street").Distance(1000).Briefing("msg_takeoff")
            .Message(MissionMessage::Key("msg_takeoff")).TakeOffFrom("Street", "TakeoffTag"),
        ChallengeKit::FreeFlight(""),
    });
}
