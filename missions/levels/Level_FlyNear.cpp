// The fly-near point and its closest distance.
#include "missions/levels/Level_FlyNear.h"

#include "core/LevelStep.h"
#include "engine/SceneObject.h"
#include "missions/levels/ChallengeKit.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"

// Hangs a point over the airport and keeps the smallest distance the aircraft reaches from it.
// Awake sets the time limit and finds the point before the base Awake, then moves it once the
// world is loaded. Update lowers Score during measured flight.
void Level_FlyNear::Awake() {
    TakePlayItemAirport();
    TimeOutWins = true;
    LevelAvailableTime = kTimeLimit;
    targetWPT1.Reset(sceneObject().FindInDescendants("WPT"));
    Level_Challenge::Awake();
    ChallengeKit::LoadWorld(*this, Airport);
    // The point hangs over the airport.
    if (engine::SceneObject* point = targetWPT1.get()) {
        const auto airport = TW_Main::getAirport(Airport);
        const TW_WorldManager* world = TW_WorldManager::instance();
        // Without an airport record or a world manager the point falls back to x = 0, z = 0.
        const engine::Vec3 at = airport && world ? world->WorldPositionFromCoords(airport->Latitude, airport->Longitude)
                                                 : engine::Vec3(0);
        point->transform().SetPosition(engine::Vec3(at.x, kPointHeight, at.z));
    }
    // The lambda copies this reference, so the step's setup does not depend on a local or on the
    // member.
    engine::Ref<engine::SceneObject> point = targetWPT1;
    MissionTable::Build(*this, {ChallengeKit::FreeFlight("WPT", "msg_flynear").SetUp([point](LevelStep& s) { s.TargetGO = point; })});
}

void Level_FlyNear::Update() {
    Aircraft* a = ActiveAircraft.get();
    if (!a || !targetWPT1 || !Measuring() || a->Stato != eAereoState::INVOLO) return;
    const float d = engine::Distance(a->transform().position(), targetWPT1->transform().position());
    // A Score of 0 means nothing measured yet, so the first distance is taken: 900 is stored, 700
    // replaces it, and a later 800 is ignored.
    if (d >= Score && Score != 0) return;
    Score = d;
    ShowScore(false);
}
