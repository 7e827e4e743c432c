// The committed landmark models: each stands on the ground inside the footprint its solid
// collider gives it, with sound normals, and the building template draws it.
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "world/TW_BuildingTemplates.h"

using namespace engine;

TEST(BuildingModels, StandOnTheGroundInsideTheirFootprint) {
    const std::string saved = Resources::Root();
    Resources::SetRoot(ONDAVAR_DATA_DIR);
    ModelLibrary::Clear();
    TW_BuildingTemplates::RegisterStandard();
    Runtime rt;
    const struct {
        const char* name;
        Vec3 size;  // m: width, height, depth of the template's solid
    } cases[] = {{"Castle", {90, 20, 70}}, {"Cathedral", {25, 32, 60}}, {"Crane", {8, 55, 8}},
                 {"Lighthouse", {6, 30, 6}}, {"SwingBridge", {12, 8, 90}}, {"Hangar", {60, 18, 50}},
                 {"ControlTower", {10, 30, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = ModelLibrary::Get(std::string("models/buildings/") + c.name + ".glb");
        ASSERT_NE(model, nullptr);
        Vec3 lo(kInfinity), hi(-kInfinity);
        for (const auto& n : model->data().nodes)
            for (const auto& p : n.primitives)
                for (size_t i = 0; i < p.mesh->vertices.size(); ++i) {
                    lo = glm::min(lo, n.position + p.mesh->vertices[i]);
                    hi = glm::max(hi, n.position + p.mesh->vertices[i]);
                    ASSERT_NEAR(Magnitude(p.mesh->normals[i]), 1, 1e-3f);
                }
        // Foundations may go below the ground (the bridge's pier into the water), never above it.
        EXPECT_LE(lo.y, 0.01f);
        // As tall as its solid, and filling its footprint (a crane's jib may reach beyond it).
        EXPECT_NEAR(hi.y, c.size.y, c.size.y * 0.1f);
        EXPECT_GE(hi.x - lo.x, c.size.x * 0.9f);
        EXPECT_GE(hi.z - lo.z, c.size.z * 0.9f);
        if (std::string(c.name) != "Crane") {
            EXPECT_LE(hi.x - lo.x, c.size.x * 1.1f);
            EXPECT_LE(hi.z - lo.z, c.size.z * 1.1f);
        }

        SceneObject* go = rt.Instantiate(std::string("Buildings/") + c.name);
        ASSERT_NE(go, nullptr);
        EXPECT_NE(go->GetComponentInChildren<MeshRenderer>(), nullptr);
        EXPECT_EQ(go->GetComponent<BoxCollider>()->size(), c.size);
    }
    ModelLibrary::Clear();
    Resources::SetRoot(saved);
}
