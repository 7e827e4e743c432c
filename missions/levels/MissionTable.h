// A level's mission written as a table: one row per step (kind, target, distances, briefing,
// start message, radio clip and the kind's own parameters), from which the level builds Steps.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

class Level;
class LevelStep;
class TextMessageEntity;

// A step's start message in one of its three written forms: a key alone (1 s delay, a reading
// time from the text), "key d/N" (d s delay, N s on the bar), and "key d/N" with an on-screen
// control to highlight by a verb. Face "co_normal1", normal urgency, not hidden at the end.
struct MissionMessage {
    std::string key;
    float delay = 1;
    float duration = -1;  // -1: from the text's length
    std::string control, verb;

    static MissionMessage Key(std::string key);
    static MissionMessage Timed(std::string key, float delay, float duration);
    static MissionMessage Highlight(std::string key, float delay, float duration, std::string control,
                                    std::string verb);
    // The localised message; the text is read now, in the current language.
    std::shared_ptr<TextMessageEntity> Create() const;
};

// One step of the table. Written as MissionRow::Of<LevelStep_FlyTo>("WP1").Object("WP1").Distance(4000)
// .Briefing("msg_flytowaypoint").Message(MissionMessage::Key("taranto02_04")); what a row leaves
// unset keeps the kind's default.
struct MissionRow {
    using Factory = std::unique_ptr<LevelStep> (*)();

    Factory kind = nullptr;
    std::string target;      // TargetName: the navigation target; empty: none
    std::string object;      // the target object, looked up by name when the level is built
    float distance = 0;      // the kind's distance threshold, m
    float altLimit = 0;      // 0: no altitude rule
    std::string briefing;    // localisation key of the briefing line; empty: none
    std::optional<MissionMessage> message;  // none ("-" in a table): the step has no start message
    std::string audio;       // radio clip played with the start message

    // Kind parameters. Take-off: the airport holding the marker (empty: the target object), the
    // marker, or a fixed start pose.
    std::string airport;
    std::string startFrom;
    engine::Vec3 startPosition{0};
    float startAngle = 0;
    std::string sequence;     // cinematic: the level's child holding the sequence
    std::string nearObject;   // landing or hovering near: the object's name
    std::vector<std::string> identify;  // night identification: the objects to identify
    // Anything else the level sets on the step once it is built.
    std::function<void(LevelStep&)> setUp;

    template <class Step>
    static MissionRow Of(std::string target) {
        MissionRow row;
        row.kind = [] { return std::unique_ptr<LevelStep>(std::make_unique<Step>()); };
        row.target = std::move(target);
        return row;
    }
    MissionRow& Object(std::string name) { return Set(object, std::move(name)); }
    MissionRow& Distance(float metres) { return Set(distance, metres); }
    MissionRow& AltLimit(float limit) { return Set(altLimit, limit); }
    MissionRow& Briefing(std::string key) { return Set(briefing, std::move(key)); }
    MissionRow& Message(MissionMessage m) { return Set(message, std::optional<MissionMessage>(std::move(m))); }
    MissionRow& Audio(std::string clip) { return Set(audio, std::move(clip)); }
    MissionRow& TakeOffFrom(std::string airportId, std::string marker) {
        airport = std::move(airportId);
        return Set(startFrom, std::move(marker));
    }
    MissionRow& FixedStart(const engine::Vec3& position, float angle) {
        startPosition = position;
        return Set(startAngle, angle);
    }
    MissionRow& Sequence(std::string child) { return Set(sequence, std::move(child)); }
    MissionRow& Near(std::string name) { return Set(nearObject, std::move(name)); }
    MissionRow& Identify(std::vector<std::string> names) { return Set(identify, std::move(names)); }
    MissionRow& SetUp(std::function<void(LevelStep&)> f) { return Set(setUp, std::move(f)); }

private:
    template <class T, class V>
    MissionRow& Set(T& field, V&& value) {
        field = std::forward<V>(value);
        return *this;
    }
};

// The closing rows many missions share, written once: the landing on the carrier (target
// "CAR" by default, the scene's "Carrier" as its object) and the landing at an airbase.
namespace MissionRows {
MissionRow LandOnCarrier(std::string target = "CAR");
MissionRow LandOnAirbase(std::string airport);
}  // namespace MissionRows

class MissionTable {
public:
    // Builds one step per row, in order, and appends them to the level's Steps; returns the
    // steps it made (owned by the level). A parameter the row's kind has no use for is a table
    // fault: it is logged and left out.
    static std::vector<LevelStep*> Build(Level& level, const std::vector<MissionRow>& rows);
    static std::unique_ptr<LevelStep> BuildStep(const MissionRow& row);
};
