// The shared parts of the exercises and competitions.
#include "missions/levels/ExerciseKit.h"

#include <vector>

#include "cockpit/GUIFuel.h"
#include "core/ChallengerRelativePosition.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/ScenarioItem.h"
#include "core/StateManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"

namespace ExerciseKit {

// Null covers two cases, no selected play item and an item whose scenario is unknown; callers must
// test for it.
std::shared_ptr<ScenarioItem> Scenario() {
    const auto& item = Master::SelectedPlayBox();
    auto scenario = item ? item->ScenarioItem() : nullptr;
    if (!scenario) engine::Log::Error("exercise: the play item names no known scenario");
    return scenario;
}

engine::SceneObject* Find(const std::string& name, const char* who) {
    // An empty name skips the search and still logs the warning, so a level with an unset name
    // leaves a trace.
    engine::SceneObject* o = name.empty() ? nullptr : engine::Runtime::Current().Find(name);
    if (!o) engine::Log::Warning(std::string(who) + ": no scene object \"" + name + "\"");
    return o;
}

// Three sources are tried in turn: the item's own ident, the first entry of the scenario's airport
// list, then the world's default airport. The result is therefore usable even with no play item.
std::string PlayItemAirport() {
    std::string own = MissionPattern::PlayItemAirport();
    if (!own.empty()) return own;
    // The scenario is asked for only after the item's own ident proves empty, so an item with an
    // airport logs no error here.
    auto scenario = Scenario();
    const auto airports = scenario ? ScenarioItem::Split(scenario->Airports) : std::vector<std::string>{};
    return airports.empty() ? TW_Main::DefaultAirport : airports.front();
}

void RelativeStart(Level& level, engine::SceneObject& reference, float distanceMin, float distanceMax,
                   const std::function<float(engine::Random&)>& altitude) {
    // The offset is drawn from the global generator on each call, so two calls with the same
    // arguments normally give different starts.
    level.setChallengerPosition(reference.transform(), MissionPattern::DrawRelativeStart(engine::Random::Global(), distanceMin,
                                                                                         distanceMax, altitude));
}

std::string BuildAirportLanding(Level& level) {
    auto scenario = Scenario();
    // The random airport is drawn once and kept, because the world, both steps and the returned
    // ident must all mean the same place.
    std::string airportid = scenario ? scenario->GetRandomAirport() : PlayItemAirport();
    MissionPattern::LoadWorldAtAirport(level, airportid);
    using M = MissionMessage;
    MissionTable::Build(level, {
        MissionRow::Of<LevelStep_FlyTo>(airportid).Distance(5000).Briefing("msg_flytoairbase")
            .Message(M::Key("msg_flytoairbase")).Audio("flyairbase"),
        MissionRows::LandOnAirbase(airportid),
    });
    return airportid;
}

void BuildCarrierLanding(Level& level) {
    // The carrier has no airport of its own, so the world is loaded around the default one. The
    // fly-to step completes at 1000 m here, against 5000 m for an airport.
    MissionPattern::LoadWorldAtAirport(level, TW_Main::DefaultAirport);
    using M = MissionMessage;
    MissionTable::Build(level, {
        MissionRow::Of<LevelStep_FlyTo>("CAR").Object("Carrier").Distance(1000).Briefing("msg_flytocarrier")
            .Message(M::Key("msg_flytocarrier")).Audio("flycarrier"),
        MissionRows::LandOnCarrier(),
    });
}

engine::SceneObject* BuildPadLanding(Level& level, std::string& airportsheli, float flyToDistance) {
    auto scenario = Scenario();
    // With no scenario the ident is empty, so the pad lookup below warns and yields null, and the
    // steps are built with an empty target.
    airportsheli = scenario ? scenario->GetRandomAirportHeli() : "";
    MissionPattern::LoadWorldAtAirport(level, scenario ? scenario->GetRandomAirport() : PlayItemAirport());
    // The pads have to be added before the lookup on the next line, which searches only among
    // them.
    ExerciseTemplates::AddPads(level.sceneObject());
    // The lambdas below copy this reference, so they do not depend on this function's locals when
    // the steps are set up. They hand over the object itself because a search by name could find
    // the carrier's landing spot, which shares the pad names.
    engine::Ref<engine::SceneObject> pad(ExerciseTemplates::Pad(level.sceneObject(), airportsheli));
    using M = MissionMessage;
    MissionTable::Build(level, {
        MissionRow::Of<LevelStep_FlyTo>(airportsheli).Distance(flyToDistance).Briefing("msg_flytoairbase")
            .Message(M::Key("msg_flytoairbase")).Audio("flyairbase").SetUp([pad](LevelStep& s) { s.TargetGO = pad; }),
        MissionRow::Of<LevelStep_LandingNear>(airportsheli).Distance(40).Briefing("msg_landonairbase")
            .Message(M::Key("msg_clearedland")).Audio("landairbase").SetUp([pad](LevelStep& s) {
                s.TargetGO = pad;
                // The cast holds because this row is made with Of<LevelStep_LandingNear>; changing
                // the row's step type means changing the cast too.
                static_cast<LevelStep_LandingNear&>(s).LandingNearTarget = pad;
            }),
    });
    return pad.get();
}

// With no active aircraft nothing is changed, so call this once the vehicle exists.
void SetFuel(Level& level, float kg) {
    Aircraft* a = level.ActiveAircraft.get();
    if (!a) return;
    a->FuelLeft = kg;
    // The state manager holds a fraction rather than kilograms: 250 kg left of an initial 1000
    // gives 0.25. An initial fuel of zero gives 0 instead of a division by zero.
    if (StateManager* s = StateManager::ActiveStateManager.get()) s->FuelLeft = a->InitialFuel > 0 ? a->FuelLeft / a->InitialFuel : 0;
    // The gauges are refreshed last, after both fuel values have been written.
    if (engine::SceneObject* gui = level.Gui.get())
        for (GUIFuel* gauge : gui->GetComponentsInChildren<GUIFuel>(true)) gauge->UpdateImmediate();
}

}  // namespace ExerciseKit
