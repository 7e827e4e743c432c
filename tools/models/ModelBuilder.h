// Assembles a model's node tree from parts made in model coordinates: each node keeps its
// pivot (where it hinges) as its position and its mesh relative to that pivot.
#pragma once

#include <string>
#include <vector>

#include "Geometry.h"
#include "engine/model/ModelData.h"

namespace gen {

class ModelBuilder {
public:
    int Image(const engine::Image& image);
    int Material(const std::string& name, Color color, float metallic, float roughness, int image = -1, bool blend = false);
    // A node at model-space `pivot` under `parent` (-1 for a top node), drawing `mesh` (given in
    // model space) with `material`.
    int Node(const std::string& name, int parent, const Vec3& pivot, MeshPtr mesh = nullptr, int material = -1);
    // Adds a further mesh to a node (given in model space).
    void Add(int node, MeshPtr mesh, int material);
    Vec3 Pivot(int node) const { return pivots_[static_cast<size_t>(node)]; }
    // Writes the .glb; false (with the reason printed) on failure.
    bool Save(const std::string& path) const;

    engine::ModelData data;

private:
    std::vector<Vec3> pivots_;
};

}  // namespace gen
