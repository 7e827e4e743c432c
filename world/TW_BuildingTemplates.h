// The templates of the landmark buildings the world database places ("Buildings/Castle" ...):
// simple shapes of our own, solid, set down on the terrain where the tile puts them.
#pragma once

class TW_BuildingTemplates {
public:
    TW_BuildingTemplates() = delete;
    // Registers every building template; never replaces one registered already.
    static void RegisterStandard();
};
