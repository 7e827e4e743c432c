// Mission 0106's table, start, scene and its events at steps 2 and 3.
#include "missions/levels/Level_taranto06.h"

#include <string>

#include "core/TargetTag.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "core/steps/LevelStep_NightVisionRec.h"
#include "core/steps/LevelStep_TakeOffCarrierTaxi.h"
#include "engine/Registry.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Halo.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "missions/levels/SeaScenery.h"
#include "vehicles/eGearState.h"

namespace {

// The carrier steams south-west in the middle of the gulf; the ship lies 7 km east of it with
// the launches around it, a few hundred metres off.
constexpr WorldPlace kCarrier{"NightStation", 40.33f, 17.02f, 0};
constexpr float kCarrierCourse = 200;  // degrees: down the gulf
// Latitude, longitude and heading. The ship lies 0.08 degrees east of the carrier, about 6.8 km at
// this latitude, and 0.03 degrees south of it, about 3.3 km.
constexpr SeaScenery::Place kShip{40.30, 17.10, 300};
struct LaunchAt {
    const char* name;
    SeaScenery::Place at;
    const char* id;  // the registration read off its hull once filmed
};
// The order matters: PlaceSceneObjects pairs these entries by index with `lan1`, `lan2` and
// `lan3`, so the table must not grow beyond three without more fields to match.
constexpr LaunchAt kLaunches[] = {
    {"lan1", {40.3026, 17.1032, 20}, "TA-1187"},
    {"lan2", {40.2973, 17.1041, 150}, "TA-2043"},
    {"lan3", {40.3012, 17.0952, 290}, "TA-3351"},
};
// The lead-in lights: a line astern of the carrier's deck, low over the water.
constexpr int kLeadInLights = 6;
constexpr float kLeadInSpacing = 30, kLeadInFirst = 150, kLeadInHeight = 4;  // m

}  // namespace

// Row order is tied to SetStep, which acts on indices counted from zero: step 2 is the
// identification and step 3 the flight back. A row added or moved before them would shift both
// events.
std::vector<MissionRow> Level_taranto06::Table(const std::vector<engine::Ref<engine::SceneObject>>& launches) {
    using M = MissionMessage;
    return {
        MissionRow::Of<LevelStep_TakeOffCarrierTaxi>("SHP")
            .Distance(200)
            .Briefing("msg_takeoffcarrier")
            .Message(M::Key("msg_takeoffcarrier")),
        MissionRow::Of<LevelStep_FlyTo>("SHP")
            .Object("SHP")
            .Distance(2000)
            .Briefing("msg_flytotarget")
            .Message(M::Key("taranto06_01"))
            .Audio("flytotarget"),
        // The launches are hidden while the level is built: the step takes them by hand.
        MissionRow::Of<LevelStep_NightVisionRec>("")
            .Distance(1000)
            .Briefing("msg_identify")
            .Message(M::Key("taranto06_02"))
            .SetUp([launches](LevelStep& s) {
                // The lambda holds its own copy of the list, which it needs because Awake passes a
                // temporary vector. The references in it must be filled before Table is called, as
                // later changes to the level's fields would not reach the copy.
                for (const auto& launch : launches)
                    static_cast<LevelStep_NightVisionRec&>(s).AddIndentificationTarget(launch.get());
            }),
        MissionRow::Of<LevelStep_FlyTo>("CAR")
            .Object("Carrier")
            .Distance(2000)
            .Briefing("msg_flytocarrier")
            .Message(M::Key("taranto06_03"))
            .Audio("flycarrier"),
        MissionRows::LandOnCarrier(),
    };
}

void Level_taranto06::RegisterTemplate() {
    engine::Templates::Register(kTemplate, [](engine::SceneObject& root) { root.AddComponent<Level_taranto06>(); });
}

void Level_taranto06::Awake() {
    RandomStart = false;
    StartSpeed = 0;
    StartPotenza = 0;
    StartCarrello = eGearState::DOWN;
    introSequenceScript = MissionPattern::Script("sequences/intro_deck", "wait for:8");
    finalSequenceScript = MissionPattern::Script("sequences/final_orbit", "wait for:8");
    Level_Mission::Awake();
    // On failure the references to launches, lights and marker stay empty, and so does
    // `step_takeoff`; InitMission and SetStep test each of them before use.
    if (!MissionPattern::LoadWorldAtAirport(*this, MissionPattern::PlayItemAirport())) return;
    MissionPattern::AddSea(*this);
    MissionPattern::PlaceCarrier(*this, kCarrier, kCarrierCourse);
    // The launches must exist before Table copies their references. The lights come after
    // PlaceCarrier because they hang on the carrier's ship.
    PlaceSceneObjects();
    AddLeadInLights();
    const auto made = MissionTable::Build(*this, Table({lan1, lan2, lan3}));
    // Only the first step built is considered, so the take-off has to remain the table's first
    // row.
    step_takeoff = made.empty() ? nullptr : dynamic_cast<LevelStep_TakeOffCarrierTaxi*>(made.front());
}

void Level_taranto06::PlaceSceneObjects() {
    engine::SceneObject& ship = SeaScenery::StoppedShip("SHP", kShip);
    TargetTag& tag = SeaScenery::Tag(ship, "SHP");
    tag.IsMainTarget = true;
    // The marker is remembered apart from the ship, so that SetStep can remove the marker alone
    // and leave the ship in place.
    SHPTargetTag.Reset(&tag);
    engine::Ref<engine::SceneObject>* refs[] = {&lan1, &lan2, &lan3};
    for (size_t i = 0; i < std::size(kLaunches); ++i) {
        engine::SceneObject& launch = SeaScenery::Launch(kLaunches[i].name, kLaunches[i].at, kLaunches[i].id);
        // Switched off at once, the launches stay out of sight until SetStep reaches the
        // identification.
        launch.SetActive(false);
        refs[i]->Reset(&launch);
    }
}

void Level_taranto06::AddLeadInLights() {
    engine::SceneObject* carrier = ActiveCarrier.get();
    engine::SceneObject* ship = carrier ? carrier->FindInDescendants("CAR") : nullptr;
    // Without a carrier, or without a "CAR" part in it, no lights are made; `lans` stays empty and
    // step 3 passes over it.
    if (!ship) return;
    engine::SceneObject& group = ship->CreateChild("lans");
    for (int i = 0; i < kLeadInLights; ++i) {
        engine::SceneObject& lamp = group.CreateChild("LeadIn" + std::to_string(i));
        // Minus z is astern. The first lamp sits at -150 m and the sixth at -(150 + 30 * 5) = -300
        // m. Being children of the ship, the lamps move and turn with it.
        lamp.transform().SetLocalPosition(engine::Vec3(0, kLeadInHeight, -(kLeadInFirst + kLeadInSpacing * i)));
        auto& halo = lamp.AddComponent<engine::Halo>();
        halo.color = engine::Color(0.3f, 1, 0.4f, 1);
        halo.size = 2;
    }
    // Switching off the group hides its lamps together, and switching it on again in step 3 needs
    // just one call.
    group.SetActive(false);
    lans.Reset(&group);
}

void Level_taranto06::InitMission() {
    Level_Mission::InitMission();
    // The carrier's own set-up in the base call goes first, since the helicopter is then placed on
    // its deck.
    if (step_takeoff) step_takeoff->Init();
}

// The base class changes the step first, and the scene is then adapted to it. Indices other than 2
// and 3 change nothing further here.
void Level_taranto06::SetStep(int StepIndex) {
    Level_Mission::SetStep(StepIndex);
    if (StepIndex == 2) {
        for (auto* launch : {lan1.get(), lan2.get(), lan3.get()})
            if (launch) launch->SetActive(true);
        // Destroy is given the tag and not its scene object, so the ship loses its marker but
        // stays among the launches.
        if (TargetTag* tag = SHPTargetTag.get()) engine::Runtime::Current().Destroy(tag);
    } else if (StepIndex == 3) {
        if (lans) lans->SetActive(true);
    }
}
