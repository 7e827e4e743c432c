// Seeded clumps of trees on the land round a runway: each clump a patch of its own.
#include "world/TreePatches.h"

#include <cmath>
#include <string>

#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "world/TTreeManager.h"

using engine::Vec3;

namespace {

// Distance of a point from the runway's centre line, across it.
float Across(const TreePatches::Site& s, float x, float z) {
    // The line has no ends, so ground beyond the runway's ends counts as well. At heading 90 the
    // result is just |dz|: a point 500 m north of the centre is 500 across.
    const float h = s.runwayHeading * engine::kDeg2Rad;
    const float dx = x - s.centre.x, dz = z - s.centre.z;
    return std::fabs(dx * std::cos(h) - dz * std::sin(h));
}

}  // namespace

TTreeManager* TreePatches::Plant(engine::Runtime& rt, const Site& site, const Ground& ground, uint32_t seed,
                                 int patches, int treesPerPatch) {
    engine::Random random(seed);
    const engine::MaterialPtr species[] = {TTreeManager::SpeciesMaterial({0.18f, 0.36f, 0.16f, 1}),
                                           TTreeManager::SpeciesMaterial({0.3f, 0.42f, 0.2f, 1}),
                                           TTreeManager::SpeciesMaterial({0.22f, 0.3f, 0.14f, 1})};
    TTreeManager* first = nullptr;
    for (int p = 0; p < patches; ++p) {
        // A clump centre on land, clear of the runway.
        std::optional<Vec3> centre;
        for (int attempt = 0; attempt < 40 && !centre; ++attempt) {
            const float angle = random.Range(0.0f, 360.0f) * engine::kDeg2Rad;
            // Draws from 600 to 3500 m, since a centre nearer than 600 would fail the test across
            // the runway anyway.
            const float r = random.Range(kClearance + 150, kReach);
            const float x = site.centre.x + std::sin(angle) * r, z = site.centre.z + std::cos(angle) * r;
            const auto h = ground(x, z);
            // The extra 150 m matches the scatter of the trees along each axis. On a slanted
            // runway a tree can still come about 212 m closer, so each tree is tested again below.
            if (h && *h > kSeaLevel && Across(site, x, z) > kClearance + 150) centre = Vec3(x, *h, z);
        }
        // After 40 failed tries the patch is left out, and its number is missing from the object
        // names.
        if (!centre) continue;
        engine::SceneObject& go = rt.CreateObject("Trees" + std::to_string(p));
        go.transform().SetPosition(*centre);
        auto& m = go.AddComponent<TTreeManager>();
        m.Range = 400;
        for (int i = 0; i < treesPerPatch; ++i) {
            const float x = centre->x + random.Range(-150.0f, 150.0f), z = centre->z + random.Range(-150.0f, 150.0f);
            const auto h = ground(x, z);
            // A refused tree is not drawn again, so patches by the shore hold fewer trees.
            if (!h || *h <= kSeaLevel || Across(site, x, z) < kClearance) continue;
            m.Trees.emplace_back(species[random.Range(0, 3)], Vec3(x, *h, z), Vec3(0, random.Range(0.0f, 360.0f), 0));
        }
        // The first patch placed, which need not be number 0.
        if (!first) first = &m;
    }
    return first;
}
