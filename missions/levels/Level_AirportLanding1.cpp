// The start on the marker's line.
#include "missions/levels/Level_AirportLanding1.h"

#include "engine/SceneObject.h"
#include "missions/levels/ChallengeKit.h"
#include "world/TW_Main.h"

// Places the start 2500 m ahead of the airport's take-off marker, looking back at it, and fixes it
// there before the base Awake runs. Without the airport or its marker the start fields keep their
// earlier values, and the free flight is built all the same.
void Level_AirportLanding1::Awake() {
    ChallengeKit::LoadWorld(*this, "");
    engine::SceneObject* airport = ChallengeKit::FindOrMark(sceneObject(), "ARP1", TW_Main::DefaultAirport, 0);
    if (engine::SceneObject* tag = airport ? airport->FindInDescendants("TakeoffTag") : nullptr) {
        const engine::Transform& t = tag->transform();
        const engine::Vec3 start = t.position() + t.forward() * kOut;
        StartX = start.x;
        StartZ = start.z;
        // Adding 180 turns the heading round; it is not wrapped, so a marker at 200 gives 380, the
        // same direction as 20.
        StartRotationY = t.eulerAngles().y + 180;
        RandomStart = false;
    }
    Level_Replay::Awake();
    MissionTable::Build(*this, {ChallengeKit::FreeFlight("")});
}
