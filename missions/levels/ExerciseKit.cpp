// The shared parts of the exercises and competitions.
#include "missions/levels/ExerciseKit.h"

#include "core/Master.h"
#include "core/PlayBox.h"
#include "core/ScenarioItem.h"
#include "core/TextMessageEntity.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"

namespace ExerciseKit {

std::shared_ptr<TextMessageEntity> Message(const std::string& key) {
    using T = TextMessageEntity;
    return T::CreateLocalized(key, T::Expression::Normal1, T::MessageUrgency::Normal, 1, T::kComputedDuration, false, "",
                              "");
}

std::shared_ptr<TextMessageEntity> ShortMessage(const std::string& key) { return TextMessageEntity::CreateLocalized(key, 0, 8); }

std::shared_ptr<ScenarioItem> Scenario() {
    const auto& item = Master::SelectedPlayBox();
    auto scenario = item ? item->ScenarioItem() : nullptr;
    if (!scenario) engine::Log::Error("exercise: the play item names no known scenario");
    return scenario;
}

bool LoadWorldAround(const std::string& ident) {
    TW_Main::Init();
    for (const auto& airport : TW_Main::Airports)
        if (airport && airport->Ident == ident) {
            if (TW_WorldManager* world = TW_WorldManager::instance()) world->LoadWorld(airport->Latitude, airport->Longitude);
            return true;
        }
    engine::Log::Error("exercise: no airport \"" + ident + "\" in the world database");
    return false;
}

engine::SceneObject* Find(const std::string& name, const char* who) {
    engine::SceneObject* o = name.empty() ? nullptr : engine::Runtime::Current().Find(name);
    if (!o) engine::Log::Warning(std::string(who) + ": no scene object \"" + name + "\"");
    return o;
}

ChallengerRelativePosition RelativeStart(engine::Random& random, float distanceMax, float distanceMin, float altitude) {
    ChallengerRelativePosition p;
    p.startFling = true;
    p.positionAngle = static_cast<float>(random.Range(140, 220));
    p.distance = random.Range(distanceMax, distanceMin);
    p.directionAngle = static_cast<float>(random.Range(-20, 20));
    p.altitude = altitude;
    return p;
}

std::string PlayItemAirport() {
    const auto& item = Master::SelectedPlayBox();
    if (item && !item->AirportIdent.empty()) return item->AirportIdent;
    auto scenario = Scenario();
    const auto airports = scenario ? ScenarioItem::Split(scenario->Airports) : std::vector<std::string>{};
    return airports.empty() ? TW_Main::DefaultAirport : airports.front();
}

}  // namespace ExerciseKit
