// Marking on the in-flight map: the player's pick and the mission's target, each with its
// marker, and a point that is both showing only the mission's.
#include "MapRigFixture.h"
#include "core/StateManager.h"
#include "world/TW_NavigationTarget.h"
#include "world/TW_Waypoint.h"

using namespace engine;
using maptest::MapRigTest;
using F = MapPin::ForceType;

namespace {

class MapMarkingTest : public MapRigTest {
protected:
    void SetUp() override {
        MapRigTest::SetUp();
        telemetry = &rt.CreateObject("StateManager").AddComponent<StateManager>();
        rt.Frame(kStep);
        Centre(40, 15, 0.2f);
        map->CustomPinSelection = std::make_shared<MapPin>("PINSELECTION", 0, 0, 0, 0.04f, 0, "", "", "PinSelectionInGame", 2,
                                                           F::ForceHide, 0, nullptr);
        map->MissionPinSelection = std::make_shared<MapPin>("MISSIONPINSELECTION", 0, 0, 0, 0.04f, 0, "", "",
                                                            "PinMissionTargetInGame", 2, F::ForceHide, 0, nullptr);
        manager->Pins.push_back(map->CustomPinSelection);
        manager->Pins.push_back(map->MissionPinSelection);
        for (auto [id, lon] : {std::pair{"A", 15.1f}, std::pair{"B", 15.2f}}) {
            auto w = std::make_shared<TW_Waypoint>(std::string("WP") + id, id, "D", TW_Coordinate(lon, 40.0f));
            auto pin = Pin(w->uid, 40, lon);
            pin->Waypoint = w;
        }
    }
    std::shared_ptr<MapPin> P(const char* id) { return manager->FindPin(std::string("WP") + id); }
    StateManager* telemetry = nullptr;
};

TEST_F(MapMarkingTest, TheMissionTargetIsMarkedAndAPointThatIsBothShowsOnlyTheMissionMarker) {
    telemetry->MissionTarget = std::make_shared<TW_NavigationTarget>(P("A")->Waypoint);
    map->MarkMissionTarget();
    ASSERT_EQ(map->lastMissionPinSelection, P("A"));
    EXPECT_EQ(P("A")->ResourceName, "RoutePointSelected");
    EXPECT_EQ(map->MissionPinSelection->Force, F::ShowAlways);
    EXPECT_EQ(map->MissionPinSelection->Coordinate(), P("A")->Coordinate());
    // The player picks the same point: only the mission's marker shows there.
    map->MapSelectionChanged(P("A"));
    EXPECT_EQ(map->CustomPinSelection->Force, F::ForceHide);
    ASSERT_TRUE(telemetry->CustomTarget);
    EXPECT_EQ(telemetry->CustomTarget->uid, "WPA");
    // Picking another point leaves the mission's point marked.
    map->MapSelectionChanged(P("B"));
    EXPECT_EQ(P("A")->ResourceName, "RoutePointSelected");
    EXPECT_EQ(P("B")->ResourceName, "RoutePointSelected");
    EXPECT_EQ(map->CustomPinSelection->Force, F::ShowAlways);
    // The mission's target moves on to B: A goes back to a plain point, B keeps its look.
    telemetry->MissionTarget = std::make_shared<TW_NavigationTarget>(P("B")->Waypoint);
    map->MarkMissionTarget();
    EXPECT_EQ(map->lastMissionPinSelection, P("B"));
    EXPECT_EQ(P("A")->ResourceName, "RoutePointWaypoint");
    EXPECT_EQ(P("A")->Force, F::None);
    // A target with no pin on this map takes the mission's marker away.
    telemetry->MissionTarget = std::make_shared<TW_NavigationTarget>("ELSEWHERE", 0);
    map->MarkMissionTarget();
    EXPECT_EQ(map->lastMissionPinSelection, nullptr);
    EXPECT_EQ(map->MissionPinSelection->Force, F::ForceHide);
    EXPECT_EQ(P("B")->ResourceName, "RoutePointSelected");  // still the player's
    EXPECT_EQ(map->CustomPinSelection->Force, F::ShowAlways);   // and its marker shows again
}

}  // namespace
