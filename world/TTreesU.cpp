// Tree draw distance of a terrain, and no terrain trees on the tiers that draw none.
#include "world/TTreesU.h"

#include "core/quality/QualitySet.h"
#include "engine/SceneObject.h"
#include "engine/render/Terrain.h"

TTreesU::TTreesU() { AnswerMessage("init", [this] { init(); }); }

void TTreesU::Start() {
    init();
    // Once more after the terrain has settled (a tile may be rebuilt in its first frames).
    Invoke("init", 0.5f);
}

void TTreesU::init() {
    if (QualitySet::TreeDistance() == 0) sceneObject().SetActive(false);
    if (auto* terrain = sceneObject().GetComponent<engine::Terrain>()) {
        terrain->treeDistance = treeDistance;
        terrain->treeBillboardDistance = 0;  // drawn as billboards at any distance
    }
}

// The engine's terrain keeps no painted tree instances (the patches of TTreeManager hold the
// trees), so there is nothing to clear or count.
void TTreesU::clear() {}

int TTreesU::treesCount() const { return 0; }
