// One quadro of the world manager's 2 x 2 block: its height image copied into the block's
// buffer, its texture set and area from the settings image, and its airports, buildings and weathers.
#pragma once

#include <string>

#include "engine/Color.h"
#include "world/TW_Main.h"
#include "world/TW_Rect.h"

class TW_WorldPart {
public:
    int TextureSet = 1;
    std::string WorldArea = "Europe";
    float LongitudeWidth = 0;  // metres: the edge of one 16-pixel terrain tile here
    float LatitudeHeight = 0;
    float QuadroCenterLongitude = 0;
    float QuadroCenterLatitude = 0;
    int QuadroX = 0;  // as asked for: not wrapped at the date line
    int QuadroY = 0;
    TW_Rect QuadroCoords;  // degrees: x longitude, y latitude
    TW_WaypointList Waypoints;
    bool waypointLoaded = false;

    TW_WorldPart() = default;
    // Sets the defaults and loads the quadro at once.
    TW_WorldPart(int quadro_x, int quadro_y);

    // Loads the quadro's height image into the live world manager's buffer, reads its settings and
    // adds its airports, buildings and weathers to the manager's block lists. Without a live world
    // manager only the quadro's own fields are filled.
    void LoadWorldPart(int quadro_x, int quadro_y);
    // The world manager's current position lies in QuadroCoords.
    bool IsCurrent() const;
    // The quadro's waypoint tile, read on the first call and kept.
    const TW_WaypointList& GetWaypoints();

    static std::string GetWorldArea(int WorldAreaCode);
    // The pixel of open sea, as the shipped all-sea image holds it: water, its floor 1000 m
    // down. A quadro whose images are all missing is this sea, never land far below it.
    static engine::Color OpenSeaPixel();

    static constexpr const char* HeightsFolder = "tworld/heights";
    static constexpr const char* Bundle = "scene6resources";
};
