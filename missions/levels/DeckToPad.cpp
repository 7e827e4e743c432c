// The deck-to-spot flight's steps and scene.
#include "missions/levels/DeckToPad.h"

#include "core/Level.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/SceneObject.h"
#include "missions/levels/LandingPad.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/eGearState.h"

namespace DeckToPad {

// The rows are flown in this order, and the deck take-off must stay first because Build casts the
// first step made to that type.
std::vector<MissionRow> Table(const std::string& spot, const Texts& texts) {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_TakeOffCarrierTaxi>(spot)
            .Distance(200)
            .Briefing(texts.takeOffBriefing)
            .Message(M::Key(texts.takeOffMessage)),
        MissionRow::Of<LevelStep_FlyTo>(spot)
            .Distance(300)
            .Briefing(texts.flyBriefing)
            .Message(M::Key(texts.flyMessage))
            .Audio("flytoairbase"),
        MissionRow::Of<LevelStep_LandingNear>(spot)
            .Distance(40)
            .Briefing("msg_landonairbase")
            .Message(M::Key(texts.landMessage))
            .Audio("landairbase")
            .Near(spot),
    };
}

// These values have to be set before the base Awake, which reads them.
void PrepareStart(Level& level) {
    // The take-off step puts the helicopter on the deck, rotor idling.
    level.RandomStart = false;
    // Zero speed and throttle with the gear down keep the helicopter standing until the take-off
    // step takes over.
    level.StartSpeed = 0;
    level.StartPotenza = 0;
    level.StartCarrello = eGearState::DOWN;
    level.introSequenceScript = MissionPattern::Script("sequences/intro_deck", "wait for:8");
    level.finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
}

LevelStep_TakeOffCarrierTaxi* Build(Level& level, const WorldPlace& station, float course, const WorldPlace& spot,
                                    const std::vector<MissionRow>& table, engine::Ref<engine::SceneObject>& pad) {
    // The world comes first, and a failure leaves before the sea, ship, pad or steps are made,
    // with the caller's pad reference unchanged.
    if (!MissionPattern::LoadWorldAtAirport(level, MissionPattern::PlayItemAirport())) return nullptr;
    MissionPattern::AddSea(level);
    MissionPattern::PlaceCarrier(level, station, course);
    // The pad exists before the table is built, so the steps that name the spot are made with it
    // already in the scene.
    pad.Reset(LandingPad::Add(spot));
    const auto made = MissionTable::Build(level, table);
    // The empty check guards front(), which is undefined on an empty vector. A table that begins
    // with another kind of step also gives null.
    return made.empty() ? nullptr : dynamic_cast<LevelStep_TakeOffCarrierTaxi*>(made.front());
}

}  // namespace DeckToPad
