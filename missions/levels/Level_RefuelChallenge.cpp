// The refuelling challenge's tanker and step.
#include "missions/levels/Level_RefuelChallenge.h"

#include "core/steps/LevelStep_Refuel.h"
#include "engine/SceneObject.h"
#include "missions/levels/ChallengeKit.h"
#include "missions/levels/ExerciseKit.h"

// Sets up a single-step challenge around the waypoint WR, which Awake moves to RefuelPosition and
// hands to the step as its target. Start schedules the message "set" by name, so that string must
// match the one bound here to the fuel cut.
Level_RefuelChallenge::Level_RefuelChallenge() { AnswerMessage("set", [this] { set(); }); }

void Level_RefuelChallenge::Awake() {
    TakePlayItemAirport();
    WR.Reset(sceneObject().FindInDescendants("WR"));
    Level_Challenge::Awake();
    ChallengeKit::LoadWorld(*this, Airport);
    if (engine::SceneObject* wr = WR.get()) wr->transform().SetPosition(RefuelPosition);
    engine::Ref<engine::SceneObject> wr = WR;
    MissionTable::Build(*this, {
        MissionRow::Of<LevelStep_Refuel>("WR").Distance(2500).AltLimit(0).Briefing("msg_inflightrefuel")
            .Message(MissionMessage::Key("msg_inflightrefueldesc")).Audio("flynextwaypoint")
            .SetUp([wr](LevelStep& s) {
                s.TargetGO = wr;
                // The cast relies on this row being made for LevelStep_Refuel; with another step
                // type it would be undefined behaviour.
                static_cast<LevelStep_Refuel&>(s).refuelingLeft = 12;
            }),
    });
}

void Level_RefuelChallenge::Start() {
    Level_Challenge::Start();
    Invoke("set", 1);
}

void Level_RefuelChallenge::set() { ExerciseKit::SetFuel(*this, kStartFuel); }
