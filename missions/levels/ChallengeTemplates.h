// The level templates of the challenges ("Levels/challenge…") and the special scenes: the class
// each carries, its start values and the scene objects it brings (the tanker's waypoint, the
// point to fly near, the fly-over's landmark, the airshow's wingmen and their smoke trails).
#pragma once

#include <string>
#include <vector>

namespace ChallengeTemplates {

// Registers every template below.
void Register();
// The level template names ("challengemaxspeed", "airshow" ...), without "Levels/".
std::vector<std::string> ChallengeLevels();
std::vector<std::string> SceneLevels();

}  // namespace ChallengeTemplates
