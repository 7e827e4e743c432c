// The shared parts of the exercises and competitions.
#include "missions/levels/ExerciseKit.h"

#include <vector>

#include "core/ChallengerRelativePosition.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/ScenarioItem.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/levels/MissionPattern.h"
#include "world/TW_Main.h"

namespace ExerciseKit {

std::shared_ptr<ScenarioItem> Scenario() {
    const auto& item = Master::SelectedPlayBox();
    auto scenario = item ? item->ScenarioItem() : nullptr;
    if (!scenario) engine::Log::Error("exercise: the play item names no known scenario");
    return scenario;
}

engine::SceneObject* Find(const std::string& name, const char* who) {
    engine::SceneObject* o = name.empty() ? nullptr : engine::Runtime::Current().Find(name);
    if (!o) engine::Log::Warning(std::string(who) + ": no scene object \"" + name + "\"");
    return o;
}

std::string PlayItemAirport() {
    std::string own = MissionPattern::PlayItemAirport();
    if (!own.empty()) return own;
    auto scenario = Scenario();
    const auto airports = scenario ? ScenarioItem::Split(scenario->Airports) : std::vector<std::string>{};
    return airports.empty() ? TW_Main::DefaultAirport : airports.front();
}

void RelativeStart(Level& level, engine::SceneObject& reference, float distanceMin, float distanceMax,
                   const std::function<float(engine::Random&)>& altitude) {
    level.setChallengerPosition(reference.transform(), MissionPattern::DrawRelativeStart(engine::Random::Global(), distanceMin,
                                                                                         distanceMax, altitude));
}

}  // namespace ExerciseKit
