// The solo display.
#include "missions/levels/Level_Airshow1.h"

// Fixes the aircraft model and hands game over and replay setup directly to Level_Mission,
// skipping the Level_Airshow layer.
std::string Level_Airshow1::AircraftModel() const { return "KX5QAS"; }

void Level_Airshow1::GameOver(const std::string& Message) { Level_Mission::GameOver(Message); }

void Level_Airshow1::InitReplay(int index) { Level_Mission::InitReplay(index); }
