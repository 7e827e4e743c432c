// Coordinates: construction, quadros, display texts and great-circle bearing.
#include "world/TW_Coordinate.h"

#include <cmath>
#include <utility>

#include "engine/Culture.h"
#include "engine/TextFormat.h"
#include "world/TW_Main.h"
#include "world/TW_WorldGrid.h"

namespace {

// A function-local static is built on first use, so a source can be installed or read during
// static initialisation of other units without depending on their order.
std::function<std::optional<engine::Vec2>()>& PositionSource() {
    static std::function<std::optional<engine::Vec2>()> source;
    return source;
}

std::function<const engine::Culture&()>& DisplayCultureSource() {
    static std::function<const engine::Culture&()> source;
    return source;
}

}  // namespace

TW_Coordinate::TW_Coordinate(engine::Vec2 coordinate) : Latitude(coordinate.y), Longitude(coordinate.x) {}

TW_Coordinate::TW_Coordinate(float longitude, float latitude) : Latitude(latitude), Longitude(longitude) {}

// Columns count eastward from -180 degrees, so column 0 starts at the antimeridian. Rows are
// turned into pixels first, because latitude is not linear in the row.
TW_Coordinate TW_Coordinate::FromQuadro(int column, int row) {
    const float longitude = static_cast<float>(column) * TW_WorldGrid::QuadroDegrees - 180.0f;
    const float latitude =
        TW_WorldGrid::LatitudeFromPixel(static_cast<float>(row * TW_WorldGrid::QuadroPixels));
    return TW_Coordinate(longitude, latitude);
}

void TW_Coordinate::SetCoordinate(engine::Vec2 coordinate) {
    Longitude = coordinate.x;
    Latitude = coordinate.y;
}

int TW_Coordinate::QuadroX() const { return TW_WorldGrid::QuadroX(Longitude); }

int TW_Coordinate::QuadroY() const { return TW_WorldGrid::QuadroY(Latitude); }

// The source delivers latitude in x and longitude in y, the reverse of Coordinate(), hence here->x
// goes in as the latitude. No source, or a source without a position, gives the same 100000.
float TW_Coordinate::Distance() const {
    const auto& source = PositionSource();
    if (!source) return 100000.0f;
    const std::optional<engine::Vec2> here = source();
    if (!here) return 100000.0f;
    return TW_Main::Distance(Latitude, Longitude, here->x, here->y);
}

// An empty function uninstalls the source, after which Distance falls back to its fixed value.
void TW_Coordinate::SetCurrentPositionSource(std::function<std::optional<engine::Vec2>()> source) {
    PositionSource() = std::move(source);
}

std::string TW_Coordinate::ToString() const { return ToString(DisplayCulture()); }

std::string TW_Coordinate::ToString(const engine::Culture& culture) const {
    return engine::Format(culture, "{0:0.0000},{1:0.0000}", Latitude, Longitude);
}

std::string TW_Coordinate::ToDecimalGradeString() const {
    return engine::Format(DisplayCulture(), "{0:0.0000}, {1:0.0000}", Latitude, Longitude);
}

void TW_Coordinate::SetDisplayCulture(std::function<const engine::Culture&()> culture) {
    DisplayCultureSource() = std::move(culture);
}

// The source is asked on every call, so a change of the player's culture shows in the next text.
const engine::Culture& TW_Coordinate::DisplayCulture() {
    const auto& source = DisplayCultureSource();
    return source ? source() : engine::Culture::Get("en-US");
}

// Longitudes are compared as plain numbers: 10 and 14 give x 10 and width 4, while 170 and -170
// give x -170 and width 340.
TW_Rect TW_Coordinate::GetArea(const TW_Coordinate& start, const TW_Coordinate& end) {
    TW_Rect r;
    r.x = std::fmin(start.Longitude, end.Longitude);
    r.y = std::fmin(start.Latitude, end.Latitude);
    r.width = std::fabs(start.Longitude - end.Longitude);
    r.height = std::fabs(start.Latitude - end.Latitude);
    return r;
}

// The longitude difference needs no wrapping, since it is used only through sine and cosine. From
// 0,0 to longitude 10 on the equator, x is 0 and y is positive, so atan2 gives 90.
float TW_Coordinate::TargetHeading(const TW_Coordinate& from, const TW_Coordinate& to) {
    const float k = TW_WorldGrid::DegToRad;
    const float phi1 = from.Latitude * k;
    const float phi2 = to.Latitude * k;
    const float dLambda = (to.Longitude - from.Longitude) * k;
    const float y = std::sin(dLambda) * std::cos(phi2);
    const float x = std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(dLambda);
    return std::atan2(y, x) * 57.29578f;
}

// The sign becomes the letter and fabs removes it from the number, so longitude -9.2 reads 9.2W.
// The culture is fixed, so the decimal separator does not follow the player's settings.
std::string TW_Coordinate::FormatCoordinate(float latitude, float longitude) {
    const engine::Culture& en = engine::Culture::Get("en-US");
    const std::string lat =
        engine::Format(en, latitude > 0 ? "{0:0.0}N" : "{0:0.0}S", std::fabs(latitude));
    const std::string lon =
        engine::Format(en, longitude > 0 ? "{0:0.0}E" : "{0:0.0}W", std::fabs(longitude));
    return lat + " " + lon;
}

// The result is in kilometres, whereas Distance() gives metres.
float operator-(const TW_Coordinate& start, const TW_Coordinate& end) {
    return TW_WorldGrid::GreatCircleKm(start.Latitude, start.Longitude, end.Latitude, end.Longitude);
}
