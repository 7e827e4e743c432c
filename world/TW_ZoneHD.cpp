// High-detail zones: rectangles and the in/out tests.
#include "world/TW_ZoneHD.h"

#include <utility>

#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "world/TW_WorldGrid.h"

namespace {

// Sizes two rectangles in degrees from ranges in metres and tests points against them. The tests
// keep no state, so a caller has to remember whether it is inside. With RangeOut above RangeIn, a
// point between the rectangles passes neither test, which stops flicker at the border.
TW_Rect RangeRect(float latitude, float longitude, float range) {
    const float dLat = range / TW_ZoneHD::MetresPerDegreeLatitude;
    const float dLon = range / TW_ZoneHD::MetresPerDegreeLongitude;
    // The corner is the low one and the sizes are full widths: a dLat of 1 around latitude 40
    // spans 39 to 41.
    return TW_Rect{latitude - dLat, longitude - dLon, 2.0f * dLat, 2.0f * dLon};
}

std::string RectText(const TW_Rect& r) {
    return engine::Format("(x:{0}, y:{1}, width:{2}, height:{3})", r.x, r.y, r.width, r.height);
}

}  // namespace

TW_ZoneHD::TW_ZoneHD(std::string id, float latitude, float longitude, int parts, float rangeIn, float rangeOut)
    : ID(std::move(id)),
      Latitude(latitude),
      Longitude(longitude),
      Parts(parts),
      RangeIn(rangeIn),
      RangeOut(rangeOut),
      zoneRangeIn(RangeRect(latitude, longitude, rangeIn)),
      zoneRangeOut(RangeRect(latitude, longitude, rangeOut)) {
    // Reads the member ID, since the parameter id has been moved from.
    engine::Log::Info(ID + " in " + RectText(zoneRangeIn));
    engine::Log::Info(ID + " out " + RectText(zoneRangeOut));
}

bool TW_ZoneHD::CheckIn(float latitude, float longitude) const {
    if (!zoneRangeIn.Contains(latitude, longitude)) return false;
    // Only for the log; near a corner of the rectangle it can exceed RangeIn.
    const float metres = TW_WorldGrid::GreatCircleKm(latitude, longitude, Latitude, Longitude) * 1000.0f;
    engine::Log::Info(engine::Format("{0} {1} IN {2}", latitude, longitude, metres));
    return true;
}

bool TW_ZoneHD::CheckOut(float latitude, float longitude) const {
    if (zoneRangeOut.Contains(latitude, longitude)) return false;
    const float metres = TW_WorldGrid::GreatCircleKm(latitude, longitude, Latitude, Longitude) * 1000.0f;
    engine::Log::Info(engine::Format("{0} {1} OUT {2}", latitude, longitude, metres));
    return true;
}
