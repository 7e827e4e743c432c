// The generator's models, each written into the output folder.
#pragma once

#include <string>

namespace gen {

bool WriteJets(const std::string& folder);
bool WriteHelicopters(const std::string& folder);
bool WriteShips(const std::string& folder);
// Into `folder`/buildings.
bool WriteBuildings(const std::string& folder);

}  // namespace gen
