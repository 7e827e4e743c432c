// The harbour-in exercise.
#include "missions/levels/Level_shipin.h"

#include <vector>

#include "core/ScenarioItem.h"
#include "core/steps/LevelStep_Dock.h"
#include "core/steps/LevelStep_FlyTo.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "missions/levels/ExerciseKit.h"
#include "missions/levels/ExerciseTemplates.h"
#include "missions/levels/MissionPattern.h"
#include "missions/levels/MissionTable.h"
#include "vehicles/Aircraft.h"

// Builds the whole exercise in one pass: the base set-up, the world, the harbour, a random start
// pose and finally the table of steps. A scenario picks the airport and the dock at random;
// without one, the play item's airport and "DK1" are used. The start pose needs both the dock area
// and the vehicle, and if either is absent the vehicle stays where it was while the steps are
// still built.
void Level_shipin::Awake() {
    ExerciseTemplates::Apply(*this);
    Level_Simulator::Awake();
    auto scenario = ExerciseKit::Scenario();
    MissionPattern::LoadWorldAtAirport(*this, scenario ? scenario->GetRandomAirport() : ExerciseKit::PlayItemAirport());
    ExerciseTemplates::AddHarbour(sceneObject());
    Aircraft* a = ActiveAircraft.get();
    if (engine::SceneObject* area = ExerciseKit::Find("dockarea", "harbour in"); area && a) {
        engine::Random& r = engine::Random::Global();
        const engine::Vec3 p = area->transform().position();
        const float x = static_cast<float>(r.Range(-1000, 1000)), z = static_cast<float>(r.Range(-1000, 1000));
        // The offsets are at most 1000 on each axis, so a corner start lies about 1414 from the
        // area. The height comes from RefuelOffset alone, not from the area.
        a->SetPosition(engine::Vec3(p.x + x, a->RefuelOffset.y, p.z + z));
        a->transform().SetEulerAngles(engine::Vec3(0, static_cast<float>(r.Range(0, 360)), 0));
    }
    const std::string dock = scenario ? scenario->GetRandomDock() : "DK1";
    using M = MissionMessage;
    std::vector<MissionRow> rows = {
        MissionRow::Of<LevelStep_FlyTo>(dock).Distance(100).Briefing("msg_shipto").Message(M::Key("msg_shipto"))};
    // The boat only has to get there; a ship moors.
    if (AircraftModel() != "ZODIAC")
        rows.push_back(MissionRow::Of<LevelStep_Dock>("").Briefing("msg_dock").Message(M::Timed("msg_dock", 0, 8)));
    MissionTable::Build(*this, rows);
}
