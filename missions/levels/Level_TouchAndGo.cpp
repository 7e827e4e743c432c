// The touch-and-go circuits and their count.
#include "missions/levels/Level_TouchAndGo.h"

#include "core/steps/LevelStep_TouchAndGo.h"
#include "missions/levels/ChallengeKit.h"

// Counts circuits flown after a take-off until the time limit, which ends the level as a win. The
// table holds one touch-and-go step, and NextStep restarts it after each circuit instead of moving
// on.
void Level_TouchAndGo::Awake() {
    TakePlayItemAirport();
    ChallengeKit::GroundStart(*this);
    TimeOutWins = true;
    LevelAvailableTime = kTimeLimit;
    Level_Challenge::Awake();
    ChallengeKit::LoadWorld(*this, Airport);
    MissionTable::Build(*this, {
        ChallengeKit::TakeOff(Airport),
        MissionRow::Of<LevelStep_TouchAndGo>(Airport).Distance(100).Briefing("msg_touchandgo")
            .Message(MissionMessage::Key("msg_touchandgo")),
    });
}

void Level_TouchAndGo::StartMission() {
    Level_Challenge::StartMission();
    ShowScore("{0:#,##0}", true);
}

void Level_TouchAndGo::NextStep() {
    // The cast is null during the take-off step, which then advances normally.
    auto* circuit = dynamic_cast<LevelStep_TouchAndGo*>(CurrentStep);
    if (!circuit) {
        Level_Challenge::NextStep();
        return;
    }
    Score += 1;
    ShowScore("{0:#,##0}", true);
    // The same step object serves each circuit, so its finished state is cleared before Init sets
    // it up again.
    circuit->touched = false;
    circuit->Accomplished = false;
    circuit->Init();
    if (Started) circuit->DisplayStartMessage();
}
