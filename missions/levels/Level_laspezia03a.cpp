// Free flight 0203a's table, start, pad and cut-scene.
#include "missions/levels/Level_laspezia03a.h"

#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_Sequence.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/LandingPad.h"
#include "missions/levels/LaSpeziaPlaces.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/eGearState.h"

namespace {

// Over the Magra plain by Luni, high enough to clear the Caprione hills on the way west.
constexpr WorldPlace kStart{"Start", 44.095f, 9.975f, 500};
constexpr float kStartThrottle = 0.6f;

}  // namespace

std::vector<MissionRow> Level_laspezia03a::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>("LND2")
            .Distance(2000)
            .Briefing("msg_flytotarget")
            .Message(M::Key("msg_flytowaypoint"))
            .Audio("flytotarget"),
        MissionRow::Of<LevelStep_Sequence>("LND2").Message(M::Timed("laspezia03a_01", 0, 10)).Sequence("anim1"),
        MissionRow::Of<LevelStep_LandingNear>("LND2")
            .Distance(30)
            .Briefing("msg_landingnear")
            .Message(M::Timed("msg_landingnear", 0, 10))
            .Near("LND2"),
    };
}

void Level_laspezia03a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_laspezia03a>(); });
}

void Level_laspezia03a::Awake() {
    RandomStart = false;
    StartY = kStart.altitude;
    StartSpeed = kStartSpeed;
    StartPotenza = kStartThrottle;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_inflight", "wait for:6");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_FreeFlight::Awake();
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    LND2.Reset(LandingPad::Add(LaSpeziaPlaces::kVarignanoPad));
    MissionPattern::AddSequence(*this, "anim1", "sequences/laspezia03a_anim1");
    // Heading for the pad across the gulf, in flight at cruise.
    MissionPattern::SetStartInFlight(*this, kStart, MissionPattern::PointOf(LaSpeziaPlaces::kVarignanoPad));
    MissionTable::Build(*this, Table());
}


void Level_laspezia03a::InitMission() {
    // The ground under the pad has loaded by the end of the briefing.
    if (LND2) LandingPad::Settle(*LND2);
    MissionPattern::PlaceInFlight(*this);
    Level_FreeFlight::InitMission();
}
