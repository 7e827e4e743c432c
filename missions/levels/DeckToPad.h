// A helicopter's flight from a ship's deck to a spot ashore: the three steps (deck take-off, the
// flight to the spot, the landing beside it) and the scene the levels of that shape share.
#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "missions/levels/MissionPattern.h"

namespace engine {
class SceneObject;
}

class Level;
class LevelStep_TakeOffCarrierTaxi;
struct MissionRow;

namespace DeckToPad {

// The texts that differ from one such level to the next.
struct Texts {
    const char* takeOffBriefing;
    const char* takeOffMessage;
    const char* flyBriefing;
    const char* flyMessage;
    const char* landMessage;
};

// Take off the deck (200 m), fly to `spot` (300 m), land within 40 m of it.
std::vector<MissionRow> Table(const std::string& spot, const Texts& texts);

// Before the level's base `Awake`: a standing start on the deck, rotor idling, and the cut-scenes.
void PrepareStart(Level& level);

// After the base `Awake`: the world at the play item's airport, the sea, the ship on its course
// from `station`, the pad at `spot` (kept in `pad`) and the steps of `table`. Returns the take-off
// step the level sets up in its `InitMission`, or null when the world did not load.
LevelStep_TakeOffCarrierTaxi* Build(Level& level, const WorldPlace& station, float course, const WorldPlace& spot,
                                    const std::vector<MissionRow>& table, engine::Ref<engine::SceneObject>& pad);

}  // namespace DeckToPad
