// The templates of the high-detail zones: each zone's 25 terrain pieces, read from the height
// pieces the zone generator makes, and its element set of targets, piers, dock points and buildings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "world/TW_ZoneElement.h"

namespace engine {
class Image;
class SceneObject;
}
class TW_ZoneHD;

class TW_ZoneHDTemplates {
public:
    // A zone is Grid x Grid square pieces of PieceSize metres around its centre; piece n (from 1)
    // is column (n - 1) % Grid from the west and row (n - 1) / Grid from the south.
    static constexpr int Grid = 5;
    static constexpr float PieceSize = 19000;

    // Registers the pieces and element set of every zone of the world database (once each).
    static void Register();

    // A piece's south-west corner relative to the zone centre, at sea level.
    static engine::Vec3 PieceCorner(int number);
    // Heights as fractions of the tile scale from a piece picture: red and green are the height's
    // high and low bytes of 16 bits; the picture must be square, at least 2 x 2.
    static std::optional<std::vector<float>> PieceHeights(const engine::Image& picture);
    // The zone's element lines, read from "tworld/HD/{zone}/Elements"; unreadable lines skipped.
    static std::vector<TW_ZoneElement> Elements(const std::string& zone);
    // Scene position of a coordinate on the zone's plane (height 0).
    static engine::Vec3 PlanePosition(const TW_ZoneHD& zone, float latitude, float longitude);

private:
    static void BuildPiece(engine::SceneObject& root, const std::string& zone, int number);
    static void BuildElements(engine::SceneObject& root, const TW_ZoneHD& zone);
};
