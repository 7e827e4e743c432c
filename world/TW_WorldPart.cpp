// Loading one quadro of the world manager's block.
#include "world/TW_WorldPart.h"

#include <cmath>

#include "core/quality/QualitySet.h"
#include "engine/Culture.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "world/BundleCache.h"
#include "world/TW_TerrainPart.h"
#include "world/TW_WorldGrid.h"
#include "world/TW_WorldManager.h"
#include "world/TW_Weather.h"

using engine::Log;

namespace {

// The nearest integer to channel × 256, which gives back the 8-bit value up to 127.
int SettingsValue(float channel) { return static_cast<int>(std::lround(channel * 256.0f)); }

}  // namespace

TW_WorldPart::TW_WorldPart(int quadro_x, int quadro_y) { LoadWorldPart(quadro_x, quadro_y); }

// The code comes from the green channel of the settings image. One outside 0 to 9 gives an empty
// name, which replaces the default area.
std::string TW_WorldPart::GetWorldArea(int code) {
    switch (code) {
        case 0: return "Artic";
        case 1: return "Pacific Ocean";
        case 2: return "Antartica";
        case 3: return "Atlantic Ocean";
        case 4: return "Indian Ocean";
        case 5: return "America";
        case 6: return "Europe";
        case 7: return "Asia";
        case 8: return "Australia";
        case 9: return "Africa";
        default: return "";
    }
}

// Needs the manager's QuadroX, QuadroY, World and current position set beforehand, as LoadWorld
// does. It appends to the manager's lists without clearing them, so loading a quadro twice without
// emptying them would list its airports twice.
void TW_WorldPart::LoadWorldPart(int quadro_x, int quadro_y) {
    QuadroX = quadro_x;
    QuadroY = quadro_y;
    waypointLoaded = false;
    Waypoints.clear();
    TW_WorldManager* wm = TW_WorldManager::instance();

    // The block is not wrapped at the date line; the images are.
    const int column = quadro_x >= TW_WorldGrid::QuadroColumns ? 0 : (quadro_x < 0 ? TW_WorldGrid::QuadroColumns - 1 : quadro_x);
    // Uses the wrapped column: quadro (64, 7) reads heightdata_00_07 and quadro (-1, 7) reads
    // heightdata_63_07.
    const std::string name =
        engine::Format(engine::Culture::Invariant(), "heightdata_{0:00}_{1:00}", column, quadro_y);
    std::optional<engine::Image> image = BundleCache::LoadImage(HeightsFolder, name, Bundle);
    if (!image) image = BundleCache::LoadImage(HeightsFolder, "heightdata_0", Bundle);
    if (!image) {
        Log::Error("no height image for quadro " + name + " and no fallback heightdata_0: open sea there");
        image = engine::Image(256, 256, OpenSeaPixel());
    }
    if (wm && image) {
        if (image->width() != 256 || image->height() != 256)
            Log::Warning(name + " is not 256 x 256: read clamped at its edges");
        // The offset needs the unwrapped column. In a block starting at 63, quadro 64 lands at
        // 256, while its wrapped column 0 would give -16128.
        const int bx = (quadro_x - wm->QuadroX) * 256, by = (quadro_y - wm->QuadroY) * 256;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) wm->World.SetPixel(bx + x, by + y, image->GetPixel(x, y));
    }

    TextureSet = 1;
    const float q = static_cast<float>(TW_WorldGrid::QuadroPixels);
    QuadroCenterLatitude = TW_WorldGrid::LatitudeFromPixel(quadro_y * q + 128);
    QuadroCenterLongitude = TW_WorldGrid::LongitudeFromPixel(column * q + 128);
    const float west = TW_WorldGrid::LongitudeFromPixel(column * q);
    float east = TW_WorldGrid::LongitudeFromPixel(column * q + q);
    // The right edge of the last column is the date line, where rounding and the wrap could give a
    // value near -180 and make the width negative.
    if (column == TW_WorldGrid::QuadroColumns - 1) east = 180;
    const float south = TW_WorldGrid::LatitudeFromPixel(quadro_y * q);
    const float north = TW_WorldGrid::LatitudeFromPixel(quadro_y * q + q);
    // Rows grow northwards, so the south edge is the rectangle's origin and the height is
    // positive.
    QuadroCoords = TW_Rect{west, south, east - west, north - south};
    // Both edges share one value, since a Mercator tile is as high as it is wide on the ground. A
    // centre at latitude 60 would give 39103 x 0.5 = 19551.5 metres.
    LongitudeWidth = LatitudeHeight = std::cos(std::fabs(QuadroCenterLatitude) * TW_WorldGrid::DegToRad) * 39103.0f;

    if (wm && wm->settings && !wm->settings->empty()) {
        const engine::Color c = wm->settings->GetPixel(column, quadro_y);
        // A stored 6 reads as 6 / 255 = 0.0235, and times 256 that is 6.02, which rounds back to
        // 6.
        TextureSet = SettingsValue(c.r);
        WorldArea = GetWorldArea(SettingsValue(c.g));
    }
    if (!wm) return;

    for (auto& a : TW_Main::Airports)
        if (a && QuadroCoords.Contains(a->Longitude, a->Latitude)) {
            wm->Airports.push_back(a);
            // The same airport object goes into both lists, so a change made through one shows in
            // the other.
            wm->Waypoints.push_back(a);
        }
    for (auto& b : TW_Main::Buildings)
        if (b && QuadroCoords.Contains(b->Longitude, b->Latitude)) wm->Buildings.push_back(b);
    // Stores the part's own address, so a part must not move in memory while it is current; the
    // manager keeps each one behind a unique_ptr.
    if (IsCurrent()) wm->CurrentWorldPart = this;
    for (auto& w : TW_Main::Weathers)
        if (w && QuadroCoords.Contains(w->Longitude, w->Latitude)) wm->Weathers.push_back(w);
}

engine::Color TW_WorldPart::OpenSeaPixel() {
    // Stored as 8-bit channels: the floor's height rounded to the step the images hold.
    const float floor = std::round((TW_TerrainPart::SeaLevel - 1000) / TW_TerrainPart::VerticalSize * 255) / 255;
    return engine::Color(floor, 1, 0, 1);
}

bool TW_WorldPart::IsCurrent() const {
    TW_WorldManager* wm = TW_WorldManager::instance();
    // Longitude goes first, as the rectangle's x. The rectangle comes from the wrapped column, so
    // quadro 64 is tested against -180 to -174.375.
    return wm && QuadroCoords.Contains(wm->CurrentLongitude, wm->CurrentLatitude);
}

const TW_WaypointList& TW_WorldPart::GetWaypoints() {
    if (!waypointLoaded) {
        Waypoints = TW_Main::LoadWaypoints(QuadroX, QuadroY);
        // An empty tile counts as read too and is not asked for again until LoadWorldPart resets
        // the flag.
        waypointLoaded = true;
    }
    return Waypoints;
}
