// The generator's models, each written into the output folder.
#pragma once

#include <string>

#include "ModelBuilder.h"

namespace gen {

bool WriteJets(const std::string& folder);
bool WriteHelicopters(const std::string& folder);
bool WriteShips(const std::string& folder);
// The tanker.
bool WriteTraffic(const std::string& folder);
// A jet's wingman: a copy of the player's model `b` with the traffic model's part names.
bool WriteWingman(ModelBuilder b, const std::string& path, const Vec3& smoke);
// Into `folder`/buildings.
bool WriteBuildings(const std::string& folder);

}  // namespace gen
