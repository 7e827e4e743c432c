// The boat regatta.
#include "missions/levels/Level_shipregata.h"

#include <any>

#include "core/steps/LevelStep_FreeFlight.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "missions/GateShip.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/Aircraft.h"
#include "world/TW_NavigationManager.h"

// Runs laps round a ring of gates and keeps the shortest time. The constructor subscribes to
// "GatePass" messages, Awake collects the gates and arms the first, and each accepted pass moves
// nextGate on by one and may close a lap. The gates list and nextGate are the state shared by
// set-up and message handling.
Level_shipregata::Level_shipregata() {
    AnswerMessage("GatePass", [this](const engine::MessageArg& arg) {
        // The pointer form of any_cast gives null for another payload type, so such a message is
        // ignored instead of throwing.
        if (auto* gate = std::any_cast<GateShip*>(&arg)) GatePass(*gate);
    });
}

void Level_shipregata::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    MissionPattern::LoadWorldAtAirport(*this, ExerciseKit::PlayItemAirport());
    ExerciseTemplates::AddHarbour(sceneObject());
    engine::SceneObject* area = ExerciseKit::Find("dockarea", "regatta");
    if (!area) return;
    if (Aircraft* a = ActiveAircraft.get()) a->SetPosition(area->transform().position() + engine::Vec3(0, a->RefuelOffset.y, 0));
    engine::SceneObject* course = engine::Runtime::Current().Instantiate("Scene/Regata", engine::Vec3(0), engine::kIdentity,
                                                                       &area->transform());
    if (course) {
        course->transform().SetLocalPosition(engine::Vec3(0));
        course->transform().SetLocalEulerAngles(engine::Vec3(0));
        // The order in which the gates are found becomes the course order, which GatePass relies
        // on.
        for (GateShip* g : course->GetComponentsInChildren<GateShip>(true)) gates.emplace_back(g);
    }
    if (gates.empty()) {
        engine::Log::Error("regatta: the course \"Scene/Regata\" has no gates");
        return;
    }
    // Until this is set, GatePass drops every message, as no gate matches an empty nextGate.
    nextGate = gates.front();
    MissionTable::Build(*this, {MissionRow::Of<LevelStep_FreeFlight>(gates.front()->sceneObject().name())
                                    .Distance(100)
                                    .Briefing("msg_shipto")});
    // The clock starts at -300, so crossing the line at -20 records no lap and simply restarts it
    // at zero.
    LevelTime = -kRunUp;
}

void Level_shipregata::GatePass(GateShip* gate) {
    if (!gate || gate != nextGate.get() || gates.empty()) return;
    size_t index = 0;
    while (index < gates.size() && gates[index].get() != gate) ++index;
    // The index wraps round: with four gates, passing index 3 gives 0, and passing the start line
    // at index 0 gives 1, which is why 1 marks a lap.
    const size_t next = (index + 1) % gates.size();
    if (next == 1) {
        // The start line: a lap ends here (none during the run-up).
        if (LevelTime > 0 && (Score == 0 || LevelTime < Score)) Score = LevelTime;
        LevelTime = 0;
        levelTime = 0;
    }
    nextGate = gates[next];
    if (TW_NavigationManager* nav = TW_NavigationManager::instance.get()) nav->SetTarget(nextGate->sceneObject().name());
}
