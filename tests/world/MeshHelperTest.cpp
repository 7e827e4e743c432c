// Showing and hiding the mesh renderers of object trees.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/render/Renderer.h"
#include "world/MeshHelper.h"

using namespace engine;

namespace {

// Members are built in declaration order, so the runtime must stay first, parents before their
// children, and objects before the renderers added to them.
struct GearTree {
    Runtime rt;
    SceneObject& root = rt.CreateObject("Gear");  // no renderer of its own
    SceneObject& leg = root.CreateChild("Leg");
    SceneObject& wheel = leg.CreateChild("Wheel");
    SceneObject& door = root.CreateChild("Door");
    MeshRenderer& legMesh = leg.AddComponent<MeshRenderer>();
    MeshRenderer& wheelMesh = wheel.AddComponent<MeshRenderer>();
    MeshRenderer& doorMesh = door.AddComponent<MeshRenderer>();

    bool AllShown() const { return legMesh.enabled() && wheelMesh.enabled() && doorMesh.enabled(); }
    // Not the opposite of AllShown: with only some meshes hidden, both are false.
    bool NoneShown() const { return !legMesh.enabled() && !wheelMesh.enabled() && !doorMesh.enabled(); }
};

}  // namespace

TEST(MeshHelper, HidesAndShowsAWholeTreeThroughObjectsWithoutMeshes) {
    GearTree t;
    MeshHelper::HideMesh(t.root.transform());
    EXPECT_TRUE(t.NoneShown());
    MeshHelper::ShowMesh(&t.root);
    EXPECT_TRUE(t.AllShown());
    // The null entry is skipped, and Leg takes Wheel below it along, while Door on the other
    // branch stays shown.
    MeshHelper::HideMesh(std::vector<SceneObject*>{nullptr, &t.leg});
    EXPECT_FALSE(t.legMesh.enabled());
    EXPECT_FALSE(t.wheelMesh.enabled());
    EXPECT_TRUE(t.doorMesh.enabled());
    // The cast selects the overload, as a bare nullptr has no object type to choose by.
    MeshHelper::HideMesh(static_cast<SceneObject*>(nullptr));  // absent parts are skipped
}

TEST(MeshHelper, ByChildPathAndBySceneNameSkippingUnknownNames) {
    GearTree t;
    // The path starts below the given root and hides Wheel alone, not its parent Leg.
    MeshHelper::Hide(t.root.transform(), {"Leg/Wheel", "Nope"});
    EXPECT_FALSE(t.wheelMesh.enabled());
    EXPECT_TRUE(t.legMesh.enabled());
    MeshHelper::Show(t.root.transform(), {"Leg/Wheel"});
    EXPECT_TRUE(t.AllShown());
    // Gear has no renderer itself, so hiding all three meshes shows that a name covers the whole
    // tree below it.
    MeshHelper::HideMeshByName({"Gear", "Missing"});
    EXPECT_TRUE(t.NoneShown());
    MeshHelper::ShowMeshByName({"Gear"});
    EXPECT_TRUE(t.AllShown());
}
