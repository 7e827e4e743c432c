// The airshow's world, smoke and recorded wingmen.
#include "missions/levels/Level_Airshow.h"

#include "cockpit/SingleControlManager.h"
#include "core/Master.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "missions/TrajectoryControllerTutorial.h"
#include "vehicles/Aircraft.h"
#include "world/TW_Main.h"
#include "world/TW_WorldManager.h"

namespace {

// The wingmen's places beside the recorded path: right, left, behind.
const engine::Vec3 kOffsets[] = {{0, 0, 15}, {0, 0, -15}, {15, 0, 0}};

}  // namespace

// Ties the name that InitMission passes to Invoke to the method, so the two strings must stay the
// same.
Level_Airshow::Level_Airshow() { AnswerMessage("smokeOn", [this] { smokeOn(); }); }

std::string Level_Airshow::AircraftModel() const { return "KX5QA"; }

void Level_Airshow::Awake() {
    // The start is drawn between 10 and 20 km out (the bounds come in either order).
    randomStartRangeMin = 20000;
    Level_Mission::Awake();
    TW_Main::Init();
    if (const auto airport = TW_Main::getAirport(kAirport)) {
        lat = airport->Latitude;
        lon = airport->Longitude;
        // Only the loading point is shifted west: a longitude of 10 loads at 9.95, while lat and
        // lon keep the airport's own coordinates.
        if (TW_WorldManager* world = TW_WorldManager::instance()) world->LoadWorld(lat, lon - kWestOffset);
    } else {
        // No world is loaded in this case and lat and lon are not set, but the free flight step is
        // still added below.
        StartError = std::string("the airshow airport ") + kAirport + " is not in the world database";
        engine::Log::Error("Level: " + StartError);
    }
    addFreeFlight();
}

// With the real weather the scene keeps the weather it has.
void Level_Airshow::LoadWeatherSet() {
    if (Master::WeatherEngine() == "real") return;
    Level_Mission::LoadWeatherSet();
}

void Level_Airshow::InitMission() {
    Level_Mission::InitMission();
    // Scheduled before the wingmen check, so a variant without wingmen gets its smoke too.
    Invoke("smokeOn", kSmokeDelay);
    if (!Wingmen()) return;
    HideSmokeControl();
    const std::array<TrajectoryControllerTutorial*, 3> jets = {Aircraft2.get(), Aircraft3.get(), Aircraft4.get()};
    const std::array<TrajectoryControllerTutorial*, 3> trails = {TrailerController2.get(), TrailerController3.get(),
                                                                 TrailerController4.get()};
    // One index ties together a key, a jet, its trail and an offset. For i = 1, "livepath2" drives
    // Aircraft3 and TrailerController3 at {0, 0, -15}. A new key therefore needs an entry in each
    // of the other arrays.
    for (size_t i = 0; i < kPathKeys.size(); ++i) {
        if (!engine::Prefs::HasKey(kPathKeys[i])) continue;
        const std::string path = engine::Prefs::GetString(kPathKeys[i]);
        for (TrajectoryControllerTutorial* player : {jets[i], trails[i]}) {
            if (!player) continue;
            player->sceneObject().SetActive(true);
            // The path keeps one pose of every few recorded frames: it plays at the pace it was flown.
            player->frameSpan = kLivePathStride * frameSpan;
            player->LoadPP(path, kOffsets[i]);
        }
    }
}

// The base class runs first, so that the controls it creates are there to be hidden.
void Level_Airshow::InstantiateControls() {
    Level_Mission::InstantiateControls();
    if (Wingmen()) HideSmokeControl();
}

void Level_Airshow::HideSmokeControl() {
    // Uses find rather than indexing, so a missing control is not added to the map as an empty
    // entry.
    auto it = SingleControls.find("Smoke");
    if (it != SingleControls.end() && it->second) it->second->sceneObject().SetActive(false);
}

// With only "livepath1" stored this returns "livepath2". Once all three are stored the result is
// empty and GameOver saves nothing more, so the earlier flights are kept.
std::string Level_Airshow::FreePathKey() {
    for (const char* key : kPathKeys)
        if (!engine::Prefs::HasKey(key)) return key;
    return "";
}

void Level_Airshow::GameOver(const std::string& Message) {
    // Without this check a second call could store the same flight again under the next free key.
    if (Ended()) return;
    if (const std::string key = FreePathKey(); !key.empty()) SaveLivePath(key);
    Level_Mission::GameOver(Message);
}

// Switches off whichever trailers are set before the base class begins the replay.
void Level_Airshow::InitReplay(int index) {
    for (const auto& trailer : {Trailer2, Trailer3, Trailer4})
        if (trailer) trailer->SetActive(false);
    Level_Mission::InitReplay(index);
}

void Level_Airshow::smokeOn() {
    if (Aircraft* a = ActiveAircraft.get()) a->SetSmoke(true);
}
