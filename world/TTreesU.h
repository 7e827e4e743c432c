// Trees painted on a heightmap terrain: their draw distance, and the whole terrain object
// switched off on tiers that draw no trees.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "world/TTreeSetting.h"

class TTreesU : public engine::Behaviour {
public:
    float treeDistance = 5000;
    std::vector<TTreeSetting> treesettings;
    // Painting-tool state, unused while playing.
    float brushSize = 200, spacing = 10;
    bool delete_ = false, insert = false, gizmoActive = false;
    engine::Vec3 gizmoPos{0};

    TTreesU();
    void Start() override;
    // Applies the tier and the draw distance to the terrain on this object.
    void init();
    // Painting-tool helpers: remove every tree of the terrain, count them.
    void clear();
    int treesCount() const;
};
