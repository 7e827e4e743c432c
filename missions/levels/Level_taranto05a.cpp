// Free flight 0105a's world, carrier, steps and random start.
#include "missions/levels/Level_taranto05a.h"

#include <algorithm>

#include "core/LevelModes.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/ScenarioItem.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/TarantoPlaces.h"
#include "vehicles/eGearState.h"
#include "world/TW_Main.h"

namespace {

// The helicopter comes in at cruise.
constexpr float kStartSpeed = 30, kStartThrottle = 0.5f;

}  // namespace

// There is no take-off row, as the flight begins in the air: the table holds just the approach to
// within 1000 m of the carrier and the landing on it.
std::vector<MissionRow> Level_taranto05a::Table() {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_FlyTo>("CAR")
            .Object("Carrier")
            .Distance(1000)
            .Briefing("msg_flytocarrier")
            .Message(M::Key("msg_flytocarrier"))
            .Audio("flycarrier"),
        MissionRows::LandOnCarrier(),
    };
}

void Level_taranto05a::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_taranto05a>(); });
}

// The default airport wins if the scenario lists it, or if the play item has none of its own;
// otherwise the play item's airport is used. With no play box or no scenario the list is empty, so
// the choice rests on the play item alone. For a list of A and B, a default of B gives B whatever
// the play item says, while a default of C gives the play item's airport.
std::string Level_taranto05a::WorldAirport() {
    const std::string own = MissionPattern::PlayItemAirport();
    const auto& item = Master::SelectedPlayBox();
    const auto scenario = item ? item->ScenarioItem() : nullptr;
    const auto airports = scenario ? ScenarioItem::Split(scenario->Airports) : std::vector<std::string>{};
    if (std::find(airports.begin(), airports.end(), TW_Main::DefaultAirport) != airports.end())
        return TW_Main::DefaultAirport;
    if (own.empty()) return TW_Main::DefaultAirport;
    engine::Log::Info("free flight 0105a: the default airport \"" + TW_Main::DefaultAirport +
                      "\" is not in the scenario; the world loads at \"" + own + "\"");
    return own;
}

std::string Level_taranto05a::AircraftModel() const { return LevelModes::PlayItemAircraft(); }

void Level_taranto05a::Awake() {
    RandomStart = false;
    StartY = 200;  // the bottom of the random start's height band
    StartSpeed = kStartSpeed;
    StartPotenza = kStartThrottle;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_inflight", "wait for:6");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_FreeFlight::Awake();
    // Init runs ahead of WorldAirport, which compares and may return TW_Main::DefaultAirport.
    TW_Main::Init();
    if (!MissionPattern::LoadWorldAtAirport(*this, WorldAirport())) return;
    MissionPattern::AddSea(*this);
    // The destroyer where mission 0105 has it, off the Cheradi islands, heading out of the gulf.
    MissionPattern::PlaceCarrier(*this, TarantoPlaces::kCarrierStation, TarantoPlaces::kCarrierCourse);
    // The built steps are not kept here: no take-off step needs setting up later, unlike in the
    // flights that start from a deck.
    MissionTable::Build(*this, Table());
}

void Level_taranto05a::InitMission() {
    // The carrier is put on its way first: the start is drawn around where it then is.
    Level_FreeFlight::InitMission();
    // The height is drawn between 200 and 500, and its lower end matches the StartY set in Awake,
    // so the two should be changed together. The distances are negative: a draw of -2500 puts the
    // helicopter 2.5 km from the carrier on the side opposite the drawn bearing.
    MissionPattern::RelativeRandomStart(*this, "Carrier", distanceMin, distanceMax,
                                        [](engine::Random& r) { return static_cast<float>(r.Range(200, 500)); });
}
