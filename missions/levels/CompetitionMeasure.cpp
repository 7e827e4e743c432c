// Measuring a competition landing.
#include "missions/levels/CompetitionMeasure.h"

#include <cmath>

#include "cockpit/instruments/GUI_Score_Label.h"
#include "cockpit/SingleControlManager.h"
#include "core/Level.h"
#include "core/Master.h"
#include "core/PlayBox.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "vehicles/Aircraft.h"

// A layout without the control shows nothing.
void CompetitionMeasure::Readout(Level& level, const char* format, const std::string& unit) {
    // The lookup uses find rather than the index operator, which would insert an empty "Score"
    // entry and make EnsureReadout believe the layout already has the control.
    auto it = level.SingleControls.find("Score");
    SingleControlManager* control = it == level.SingleControls.end() ? nullptr : it->second.get();
    GUI_Score_Label* label = control ? control->sceneObject().GetComponentInChildren<GUI_Score_Label>(true) : nullptr;
    if (label) label->UpdateScore(format, unit);
}

void CompetitionMeasure::EnsureReadout(Level& level) {
    engine::SceneObject* controls = level.Controls.get();
    // The count check makes repeated calls harmless: the entry written at the end stops a second
    // control from being added.
    if (!controls || level.SingleControls.count("Score")) return;
    engine::SceneObject& o = controls->CreateChild("Score");
    auto& frame = o.AddComponent<engine::Widget>();
    frame.SetAnchors(engine::Vec2(0.5f, 1), engine::Vec2(0.5f, 1));
    frame.pivot = engine::Vec2(0.5f, 1);
    frame.position = engine::Vec2(0, -150);
    frame.size = engine::Vec2(240, 80);
    auto& value = o.CreateChild("Value").AddComponent<engine::Label>();
    value.Stretch();
    value.SetFontSize(30);
    value.SetAlignment(engine::TextAlign::Center);
    auto& readout = o.AddComponent<GUI_Score_Label>();
    readout.ScoreLabel.Reset(&value);
    level.SingleControls["Score"].Reset(&o.AddComponent<SingleControlManager>());
}

// Height is left out, so an aircraft 100 m above a point 3 m east and 4 m north of the mark
// measures 5 m.
float CompetitionMeasure::Horizontal(const engine::Vec3& a, const engine::Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

void CompetitionMeasure::Frame(Level& level, const engine::Vec3& target, float limit, Live live, bool threeD) {
    if (Master::GameState() != eGameState::PLAYING || Master::Paused() || Master::Replay()) return;
    Aircraft* a = level.ActiveAircraft.get();
    if (!a) return;
    const engine::Vec3 p = a->transform().position();
    if (a->Stato == eAereoState::INVOLO) {
        const float d = Horizontal(p, target);
        if (live == Live::KeepLast) {
            if (d < limit && !touchedDown) level.Score = d;
        } else {
            // The zero outside the limit shows as a blank, because the third section of the number
            // format below is empty.
            level.Score = d < limit && !touchedDown ? d : 0;
        }
        Readout(level, "{0:#,##0;-#,##0;}", "");
    } else if (a->Stato == eAereoState::ATERRA) {
        // Only the first contact measures. After a bounce the live branch no longer takes new
        // distances, and the next contact keeps the first value.
        if (!touchedDown) {
            touchedDown = true;
            distance = threeD ? glm::length(p - target) : Horizontal(p, target);
            level.Score = distance;
        }
        // The score is written again on each grounded frame, since a bounce with BlankOutside sets
        // it to 0 while the aircraft is in the air.
        level.Score = distance;
        const auto& item = Master::SelectedPlayBox();
        Readout(level, "{0:#,##0.00}", item ? item->formatUnit() : "mt");
    }
}
