// Pins on a map: the visibility pass (zoom range, area, priority, decluttering by level, the date
// line), pin objects from the templates, taps with their radius and drag limit, and tap cycling.
#include "MapRigFixture.h"
#include "maps/PinFixedGroupManager.h"

using namespace engine;
using maptest::MapRigTest;
using F = MapPin::ForceType;

namespace {

// Degrees of longitude at the equator for a distance in scene units of the in-flight rig.
constexpr float DegreesOfUnits(float units) { return units * 512 * 360 / 16384; }
constexpr float kKmPerDegree = 111.19493f;

TEST_F(MapRigTest, VisibilityPassDeclutersByLevelAndHonoursTheForces) {
    struct Case {
        const char* what;
        float size;
        std::vector<std::tuple<const char*, float, F, int, float>> pins;  // id, lon, force, level, zoomFrom
        std::vector<const char*> shown;
    };
    const float near = DegreesOfUnits(0.03f);
    const std::vector<Case> cases = {
        {"0.03 apart at 0.5: the first wins", 0.5f, {{"a", 0, F::None, 0, 2}, {"b", near, F::None, 0, 2}}, {"a"}},
        {"0.03 apart at 0.3: both fit", 0.3f, {{"a", 0, F::None, 0, 2}, {"b", near, F::None, 0, 2}}, {"a", "b"}},
        {"other levels never collide", 0.5f, {{"a", 0, F::None, 0, 2}, {"b", near, F::None, 1, 2}}, {"a", "b"}},
        {"a pin that never hides stands beside a colliding one", 0.5f,
         {{"n", 0.02f, F::None, 0, 2}, {"s", 0, F::ShowAlways, 0, 2}, {"d", 0.01f, F::DontMatchColliding, 0, 2}},
         {"s", "d"}},
        {"always shown above its zoom range", 1.5f, {{"s", 0, F::ShowAlways, 0, 0.04f}, {"n", 1, F::None, 0, 0.04f}}, {"s"}},
        {"never a hidden one", 0.2f, {{"h", 0, F::ForceHide, 0, 2}}, {}},
        {"out of view", 0.2f, {{"far", 40, F::None, 0, 2}, {"in", 1, F::None, 0, 2}}, {"in"}},
    };
    for (const Case& c : cases) {
        manager->ClearPins();
        Centre(0, 0, c.size);
        for (auto& [id, lon, force, level, zoomFrom] : c.pins) Pin(id, 0, lon, force, level, zoomFrom);
        manager->Map_EndMove();
        std::vector<std::string> shown;
        for (const auto& p : manager->VisiblePins) shown.push_back(p->Id);
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> expected(c.shown.begin(), c.shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.what;
    }
}

TEST_F(MapRigTest, PinsGetObjectsFromTheirTemplatesAndGiveThemBack) {
    Centre(0, 0, 0.2f);
    auto a = Pin("a", 0, 0.5f);
    manager->Map_EndMove();
    ASSERT_TRUE(a->PinSceneObject);
    EXPECT_EQ(a->PinSceneObject->name(), "a");
    EXPECT_EQ(a->PinSceneObject->layer(), MapRig::kLayer);
    EXPECT_EQ(a->PinSceneObject->transform().parent(), &manager->PinsHolder->transform());
    // Out of its zoom range it hides and its object goes.
    camera->orthographicSize = 0.5f;
    a->ZoomFrom = 0.4f;
    manager->Map_EndMove();
    EXPECT_FALSE(a->PinSceneObject);
    EXPECT_FALSE(Shown("a"));
    // RefreshPin moves a shown pin and will not show a hidden-forced one.
    camera->orthographicSize = 0.2f;
    manager->RefreshPin(a, {1, 0});
    ASSERT_TRUE(a->PinSceneObject);
    EXPECT_NEAR(a->Position.x, 16384 / 360.0f / 512, 1e-5f);  // one degree east
    a->Force = F::ForceHide;
    manager->RefreshPin(a, {1, 0});
    EXPECT_FALSE(Shown("a"));
}

TEST_F(MapRigTest, AViewAcrossTheDateLineKeepsPinsOnBothSides) {
    Centre(0, 180, 0.2f);
    for (auto [id, lon] : {std::pair{"east", 179.0f}, std::pair{"west", -179.0f}, std::pair{"away", 170.0f}}) Pin(id, 0, lon);
    manager->Map_EndMove();
    EXPECT_TRUE(Shown("east"));
    EXPECT_TRUE(Shown("west"));
    EXPECT_FALSE(Shown("away"));
}

TEST(PinFixedGroup, RepeatedTapsCycleThroughClosePinsAndANewSpotStartsOver) {
    PinFixedGroup::ResetCycling();
    PinFixedGroup group;
    const Vec2 spot{15, 40};
    for (float km : {8.0f, 1.0f, 3.0f})
        group.lists.push_back(std::make_shared<MapPin>("p" + std::to_string(static_cast<int>(km)), spot.y + km / kKmPerDegree,
                                                       spot.x, 0, 2, 0, "", "", "RoutePoint", 0, F::None, 0, nullptr));
    const float radius = 5 + 40 * 0.2f;  // 13 km at size 0.2; the group distance is 10.4 km
    std::vector<std::string> taps;
    for (int i = 0; i < 4; ++i) taps.push_back(group.nearAt(spot, radius)->Id);
    EXPECT_EQ(taps, (std::vector<std::string>{"p1", "p3", "p8", "p1"}));
    // 15 km further north the nearest there (the 8 km pin, 7 km away) comes first.
    const Vec2 away{spot.x, spot.y + 15 / kKmPerDegree};
    EXPECT_EQ(group.nearAt(away, radius)->Id, "p8");
    EXPECT_EQ(group.nearAt({spot.x, spot.y + 1}, radius), nullptr);  // 100 km off: nothing
}

class MapTapTest : public MapRigTest {
protected:
    void SetUp() override {
        MapRigTest::SetUp();
        Centre(40, 15, 0.2f);
        spot = manager->CalculateCoordinates(ScreenCentre());
        auto group = std::make_shared<PinFixedGroupManager>(1, 360);
        for (float km : {1.0f, 3.0f, 8.0f}) {
            auto pin = Pin("p" + std::to_string(static_cast<int>(km)), spot.y + km / kKmPerDegree, spot.x);
            pin->Waypoint = nullptr;
            group->Add(pin);
        }
        manager->pinFixedGroupManager = group;
    }
    std::string Marked() const { return map->lastCustomPinSelection ? map->lastCustomPinSelection->Id : ""; }
    void Drag(float fraction) {
        const Vec2 c = ScreenCentre();
        Mouse(c, 0, true);
        MoveMouse(c + Vec2(1280 * fraction / 2, 0));
        MoveMouse(c + Vec2(1280 * fraction, 0));
        Mouse(c + Vec2(1280 * fraction, 0), 0, false);
    }
    Vec2 spot{0};
};

TEST_F(MapTapTest, ClicksSelectWithinTheZoomedRadiusAndCycle) {
    std::vector<std::string> marks;
    for (int i = 0; i < 4; ++i) {
        manager->MapClick(ScreenCentre());
        marks.push_back(Marked());
    }
    EXPECT_EQ(marks, (std::vector<std::string>{"p1", "p3", "p8", "p1"}));
    // The marked pin takes the selected look; the one before goes back to a point's.
    EXPECT_EQ(map->lastCustomPinSelection->ResourceName, "RoutePointSelected");
    EXPECT_EQ(manager->FindPin("p8")->ResourceName, "RoutePointWaypoint");
    EXPECT_EQ(manager->FindPin("p8")->Force, F::None);
    // A frozen map selects nothing.
    move->Frozen = true;
    manager->MapClick(ScreenCentre());
    EXPECT_EQ(Marked(), marks.back());
}

TEST_F(MapTapTest, APressThatTravelsAFifteenthOfTheScreenSelectsNothing) {
    Drag(1.0f / 15 + 0.005f);
    EXPECT_EQ(Marked(), "");
    rt.Frames(200, kStep);  // the throw coasts out
    Centre(40, 15, 0.2f);
    Drag(1.0f / 30);
    EXPECT_EQ(Marked(), "p1");  // the map followed the pointer: the spot is under it again
}

}  // namespace

namespace {
// The world picture behind the in-flight map's block: a place on it lies where the map puts that
// place, and a polar map hides it.
TEST_F(MapRigTest, TheWorldBackdropLiesUnderTheBlockWhereItsPlacesAre) {
    Centre(40, 15, 0.2f);
    engine::SceneObject* map1 = map->Map.get();
    MapRig::PlaceWorldBackdrop(map1, *move, false);
    engine::Transform* backdrop = map1->transform().Find(MapRig::kBackdrop);
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->sceneObject().activeSelf());
    // Where 44 N 5 E is on the picture (u, v), in the quad's frame, against the map's own answer.
    const float u = move->CalculatePixelFromLongitude(5) / move->WorldWidthPixels;
    const float v = move->CalculatePixelFromLatitude(44) / move->WorldHeightPixels;
    const engine::Vec3 onPicture = backdrop->localPosition() + (engine::Vec3(u, v, 0) - engine::Vec3(0.5f, 0.5f, 0)) * backdrop->localScale();
    const engine::Vec3 onMap = manager->CalculateRelativePosition(44, 5);
    EXPECT_NEAR(onPicture.x, onMap.x, 1e-4f);
    EXPECT_NEAR(onPicture.y, onMap.y, 1e-4f);
    EXPECT_GT(backdrop->localPosition().z, 0) << "behind the block's own picture";
    MapRig::PlaceWorldBackdrop(map1, *move, true);
    EXPECT_FALSE(backdrop->sceneObject().activeSelf());
}
}  // namespace
