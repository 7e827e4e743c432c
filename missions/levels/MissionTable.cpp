// Building a level's steps from its table.
#include "missions/levels/MissionTable.h"

#include "core/Level.h"
#include "core/LevelStep.h"
#include "core/TextMessageEntity.h"
#include "core/steps/LevelStep_HoveringNear.h"
#include "core/steps/LevelStep_LandingAirbase.h"
#include "core/steps/LevelStep_LandingCarrier.h"
#include "core/steps/LevelStep_LandingNear.h"
#include "core/steps/LevelStep_NightVisionRec.h"
#include "core/steps/LevelStep_Sequence.h"
#include "core/steps/LevelStep_TakeOff.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"

namespace {

// The lookup happens while the table is being built, so every object a row names must be in the
// scene by then. A missing one is logged and comes back as null; the step is still built.
engine::SceneObject* FindObject(const std::string& name, const char* what) {
    engine::SceneObject* found = engine::Runtime::Current().Find(name);
    if (!found) engine::Log::Warning("mission table: no scene object \"" + name + "\" for " + what);
    return found;
}

// Only logs; the step stays in the mission without the parameter.
void Unused(const char* parameter) {
    engine::Log::Error(std::string("mission table: the step's kind takes no ") + parameter + "; it is left out");
}

void ApplyTakeOff(const MissionRow& row, LevelStep& step) {
    // The row has no flag for a given take-off start, so a value that differs from its default
    // counts as given. A fixed start written as position zero and angle 0 looks the same as none.
    const bool given = !row.airport.empty() || !row.startFrom.empty() || row.startPosition != engine::Vec3(0) ||
                       row.startAngle != 0;
    auto* takeOff = dynamic_cast<LevelStep_TakeOff*>(&step);
    if (!takeOff) {
        if (given) Unused("take-off start");
        return;
    }
    takeOff->AirportID = row.airport;
    // An empty marker leaves the kind's own default in place, while the airport, position and
    // angle are copied even when the row leaves them unset.
    if (!row.startFrom.empty()) takeOff->StartFrom = row.startFrom;
    takeOff->StartPosition = row.startPosition;
    takeOff->StartAngle = row.startAngle;
}

// One row field serves two kinds of step, so the step's class decides which target receives the
// object. The lookup is made only for a matching kind; any other kind logs the unused parameter
// and no lookup.
void ApplyNear(const MissionRow& row, LevelStep& step) {
    if (row.nearObject.empty()) return;
    if (auto* landing = dynamic_cast<LevelStep_LandingNear*>(&step))
        landing->LandingNearTarget.Reset(FindObject(row.nearObject, "a landing spot"));
    else if (auto* hovering = dynamic_cast<LevelStep_HoveringNear*>(&step))
        hovering->HoveringNearTarget.Reset(FindObject(row.nearObject, "a hovering spot"));
    else
        Unused("landing or hovering spot");
}

void ApplySequence(const MissionRow& row, LevelStep& step) {
    if (row.sequence.empty()) return;
    // Only the name is handed over; it has to match the one given to MissionPattern::AddSequence.
    if (auto* cinematic = dynamic_cast<LevelStep_Sequence*>(&step))
        cinematic->SetTSequenceManager(row.sequence);
    else
        Unused("sequence");
}

void ApplyIdentify(const MissionRow& row, LevelStep& step) {
    if (row.identify.empty()) return;
    auto* recognition = dynamic_cast<LevelStep_NightVisionRec*>(&step);
    if (!recognition) {
        Unused("identification targets");
        return;
    }
    // Names that are not found are logged and skipped, so the step may end up with fewer targets
    // than the row lists.
    for (const std::string& name : row.identify)
        if (engine::SceneObject* o = FindObject(name, "an identification target")) recognition->AddIndentificationTarget(o);
}

}  // namespace

// The braces fill the struct by position: key, delay, duration, control, verb. Moving a field in
// MissionMessage means changing this and the two functions below.
MissionMessage MissionMessage::Key(std::string key) { return MissionMessage{std::move(key), 1, -1, {}, {}}; }

MissionMessage MissionMessage::Timed(std::string key, float delay, float duration) {
    return MissionMessage{std::move(key), delay, duration, {}, {}};
}

MissionMessage MissionMessage::Highlight(std::string key, float delay, float duration, std::string control,
                                         std::string verb) {
    return MissionMessage{std::move(key), delay, duration, std::move(control), std::move(verb)};
}

std::shared_ptr<TextMessageEntity> MissionMessage::Create() const {
    return TextMessageEntity::CreateLocalized(key, TextMessageEntity::Expression::Normal1,
                                              TextMessageEntity::MessageUrgency::Normal, delay, duration, false,
                                              control, verb);
}

// Fills the step in a fixed order: common fields, then the parameters of its kind, then the row's
// own setUp. Returns null only for a row without a kind.
std::unique_ptr<LevelStep> MissionTable::BuildStep(const MissionRow& row) {
    if (!row.kind) {
        engine::Log::Error("mission table: a row without a step kind is left out");
        return nullptr;
    }
    std::unique_ptr<LevelStep> step = row.kind();
    step->TargetName = row.target;
    if (!row.object.empty()) step->TargetGO.Reset(FindObject(row.object, "a step's target"));
    // Distance and altitude limit are copied even when the row leaves them out, so an unset one
    // becomes 0 on the step.
    step->Distance = row.distance;
    step->AltLimit = row.altLimit;
    // The text is fetched now, in the language current at building; the step keeps the text and
    // not the key.
    if (!row.briefing.empty()) step->MessageBriefing = engine::Localization::Get(row.briefing);
    if (row.message) step->Message = row.message->Create();
    step->AudioClipName = row.audio;
    ApplyTakeOff(row, *step);
    ApplyNear(row, *step);
    ApplySequence(row, *step);
    ApplyIdentify(row, *step);
    // Runs last so that it sees the finished step and can override anything set above.
    if (row.setUp) row.setUp(*step);
    return step;
}

// Adds to whatever Steps already holds. A row that yields no step is dropped and later ones move
// up: if row 2 has no kind, row 3 becomes the step at index 2 of an empty level, which matters to
// code that tests step numbers.
std::vector<LevelStep*> MissionTable::Build(Level& level, const std::vector<MissionRow>& rows) {
    std::vector<LevelStep*> made;
    made.reserve(rows.size());
    for (const MissionRow& row : rows) {
        std::unique_ptr<LevelStep> step = BuildStep(row);
        if (!step) continue;
        // The plain pointer is taken before ownership moves to the level. It stays valid as Steps
        // grows, because only the owning pointers are moved, not the steps.
        made.push_back(step.get());
        level.Steps.push_back(std::move(step));
    }
    return made;
}

// The setters return a reference to the temporary row, so returning by value copies it out in
// time; returning a reference here would leave it dangling.
MissionRow MissionRows::LandOnCarrier(std::string target) {
    return MissionRow::Of<LevelStep_LandingCarrier>(std::move(target))
        .Object("Carrier")
        .Briefing("msg_landoncarrier")
        .Message(MissionMessage::Key("msg_clearedland"))
        .Audio("landcarrier");
}

// The airport becomes the step's TargetName. No object is named, so BuildStep looks none up and
// leaves TargetGO as the kind made it.
MissionRow MissionRows::LandOnAirbase(std::string airport) {
    return MissionRow::Of<LevelStep_LandingAirbase>(std::move(airport))
        .Briefing("msg_landonairbase")
        .Message(MissionMessage::Key("msg_clearedland"))
        .Audio("landairbase");
}
