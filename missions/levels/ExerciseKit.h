// What the simulator exercises and the landing competitions share: their step messages, the
// world around an airport, the scene objects they name, and the relative airborne start.
#pragma once

#include <memory>
#include <string>

#include "core/ChallengerRelativePosition.h"
#include "core/Level.h"
#include "core/LevelStep.h"

namespace engine {
class Random;
class SceneObject;
}  // namespace engine

class ScenarioItem;
class TextMessageEntity;

namespace ExerciseKit {

// A step's start message: face Normal1, urgency Normal, 1 s late, as long as its text needs.
std::shared_ptr<TextMessageEntity> Message(const std::string& key);
// The mooring steps' short message: at once, for 8 s.
std::shared_ptr<TextMessageEntity> ShortMessage(const std::string& key);

// Appends a step of kind Step aimed at `target` within `distance` m; an empty key leaves the
// briefing line or the message out, an empty clip the radio.
template <class Step>
Step& Add(Level& level, const std::string& target, float distance, const std::string& briefingKey,
          std::shared_ptr<TextMessageEntity> message, const std::string& radio);

// The selected play item's scenario, or null (logged).
std::shared_ptr<ScenarioItem> Scenario();
// Starts the world database and loads the world around the airport with that ident; false
// (logged) when no airport has it.
bool LoadWorldAround(const std::string& ident);
// The scene object of that name, or null with a warning naming who looked for it.
engine::SceneObject* Find(const std::string& name, const char* who);

// A random airborne start in front of a reference: 140..219 degrees off its forward axis, a
// distance between the two bounds (both included), a heading within 20 degrees of facing it.
ChallengerRelativePosition RelativeStart(engine::Random& random, float distanceMax, float distanceMin, float altitude);

// The play item's first airport: its own ident, else the scenario's first.
std::string PlayItemAirport();

}  // namespace ExerciseKit

#include "missions/levels/ExerciseKit.inl"
