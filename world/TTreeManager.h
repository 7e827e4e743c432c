// One patch of trees: a bounded pool of imposters shown only for the trees near the camera and
// in its view, each tree looked at again at a rate that falls with its distance.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/render/Material.h"
#include "world/TTreeData.h"

class TTreesU;

class TTreeManager : public engine::Behaviour {
public:
    static constexpr const char* kImposterTemplate = "tworld/trees/Imposter";
    static constexpr float kColliderDistance = 50;  // m: nearer imposters can be hit
    static constexpr float kTreeCube = 20;          // m: side of the box tested against the view

    engine::Ref<TTreesU> ttreesu;
    std::vector<engine::MaterialPtr> Materials;
    std::string imposterTemplate = kImposterTemplate;
    float Range = 6000;
    std::vector<TTreeData> Trees;
    int treesAvailables = 1000;
    float nextExecutionTime = 0;
    bool activated = false;
    float offDistance = 4000;
    // Painting-tool state, unused while playing.
    float brushSize = 200, spacing = 10;
    bool delete_ = false, insert = false, gizmoActive = false;
    engine::Vec3 gizmoPos{0};

    TTreeManager();
    // The imposter: two crossed upright quads of foliage over a trunk, with a trunk collider
    // that the manager switches on near the camera.
    static void RegisterTemplates();
    // A species material for imposters of a tint.
    static engine::MaterialPtr SpeciesMaterial(const engine::Color& tint);
    void Start() override;
    // One pass: the patch's own distance check when due, then the due trees.
    void Compute();
    int shownCount() const;

private:
    void Return(TTreeData& tree);
    void Show(TTreeData& tree);
};
