// The level templates of the challenges ("Levels/challenge…") and the special scenes: the class
// each carries, its start values and the scene objects it brings (the tanker's waypoint, the
// point to fly near, the fly-over's landmark, the airshow's wingmen and their smoke trails).
#pragma once

#include <memory>
#include <string>
#include <vector>

class PlayBox;

namespace ChallengeTemplates {

// Registers every template below.
void Register();
// The level template names ("challengemaxspeed", "airshow" ...), without "Levels/".
std::vector<std::string> ChallengeLevels();
std::vector<std::string> SceneLevels();
// A play item of the kind (and scoring) that starts the level template `level`, on the first
// scenario with its airport and carrier, kept out of the play-item table; null for a template
// that is not one of these.
std::shared_ptr<PlayBox> PlayItemFor(const std::string& level);

}  // namespace ChallengeTemplates
